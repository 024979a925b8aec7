/*
 * Appends the four opening elements of a response to the root, in the order of the calls, with the
 * current time as local time.
 */
#include "platform/kvwkw/response_header.h"

#include <string>

#include "platform/kvwutil/kvwutil.h"
#include "platform/os/clock.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// The day comes before the month.
std::string KVFlat_BinaryDateToYYYYDDMMHHMMSS(int64_t epochSeconds) {
  const LocalTime time = ToLocalTime(epochSeconds);
  // Zero padding keeps the width fixed: 5 March 2024, 07:08:09 becomes 20240503070809.
  return Format("%04d%02d%02d%02d%02d%02d", time.year, time.day, time.month, time.hour, time.minute,
                time.second);
}

}  // namespace

void AddResponseHeader(FM_XMLNode& root, ReturnType type, int year) {
  root.MakeChildEnd("TIMESTART", KVFlat_BinaryDateToYYYYDDMMHHMMSS(EpochSeconds()));
  root.MakeChildEnd("VERSION", GetKVVersionText());
  root.MakeChildEnd("YEAR", std::to_string(year));
  root.MakeChildEnd("PRODUCT", Format("KVPROT%1d", ReturnTypeNumber(type)));
}

}  // namespace kvw1z
