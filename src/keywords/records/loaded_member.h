#pragma once

#include "platform/kvwflat/record_headers.h"

namespace kvw1z {

// The headers of a member's records. The load hands them to the save, which keeps them current, so
// that a further save continues from them.
struct LoadedMember {
  PermRecHeader permHeader{};
  YearRecHeader yearHeader;  // of the member's own year record, never of one rolled forward
};

}  // namespace kvw1z
