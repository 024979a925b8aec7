// The audit log of the data folder. It holds numbers only, never a name or a SIN.
#pragma once

#include <cstdint>
#include <string_view>

namespace kvw1z {

enum class AuditEvent : int { kMemberSaved = 3 };

// Appends one line. `planLetter` is 0 for plan 0. A log that cannot be written fails no call.
void KVAudit_RecordEvent(AuditEvent event, int fileId, int clientNum, char planLetter,
                         uint32_t statusWord, std::string_view text);

}  // namespace kvw1z
