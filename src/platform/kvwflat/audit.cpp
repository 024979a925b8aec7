/*
 * Formats an event as one line of text and appends it to the session's audit log, or does nothing
 * when no data folder is open.
 */
#include "platform/kvwflat/audit.h"

#include <string>

#include "platform/kvwflat/file_dir.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"

namespace kvw1z {

void KVAudit_RecordEvent(AuditEvent event, int fileId, int clientNum, char planLetter,
                         uint32_t statusWord, std::string_view text) {
  if (!g_pCKVFileDir) return;
  // Plan 0 shows as "-", since its letter is a zero byte; a status of 0x41 shows as 00000041.
  std::string line = Format("%lld event=%d family=%d client=%d plan=%c status=%08X ",
                            static_cast<long long>(EpochSeconds()), static_cast<int>(event), fileId,
                            clientNum, planLetter == '\0' ? '-' : planLetter, statusWord);
  line.append(text).push_back('\n');
  AppendToFile(g_pCKVFileDir->AuditLogPath(), line);
}

}  // namespace kvw1z
