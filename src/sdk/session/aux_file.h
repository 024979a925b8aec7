#pragma once

#include <optional>
#include <string>

namespace kvw1z {

// The bytes at an offset of the session's auxiliary file. No session has such a file, so the read
// fails at once, and the event log says so.
std::optional<std::string> lSeekReadOrWrite(unsigned offset, int count);

}  // namespace kvw1z
