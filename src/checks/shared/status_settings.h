#pragma once

#include "platform/kvwutil/kvwutil.h"

namespace kvw1z {

// Setting 5943 makes every return need a certain kw::ReturnStatus, unless setting 801 begins with
// the character that exempts the return type.
inline bool DoSettingsCallForStatus(char exemption) {
  return rwSetup(5943).starts_with('1') && !rwSetup(801).starts_with(exemption);
}

}  // namespace kvw1z
