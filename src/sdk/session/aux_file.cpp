#include "sdk/session/aux_file.h"

#include "platform/os/numbers.h"
#include "sdk/session/event_log.h"

namespace kvw1z {

std::optional<std::string> lSeekReadOrWrite(unsigned offset, int /*count*/) {
  constexpr int kRetries = 5;
  constexpr int kNoHandle = -1;
  WriteEventLog(
      Format(" Error setting file pointer in UtilOdds::lSeekReadOrWrite(). Retries [%d] exceeded. "
             "Offset=[%u] Handle=[%d] The handle is invalid.",
             kRetries, offset, kNoHandle));
  return std::nullopt;
}

}  // namespace kvw1z
