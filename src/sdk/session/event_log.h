#pragma once

#include <string_view>

namespace kvw1z {

// Appends a line to log/KV#EVENT.TXT under the current directory and to Log/KV#EVENT.TXT under the
// data folder; a file that cannot be opened is skipped. A message that begins with '~' brings its
// own field name.
void WriteEventLog(std::string_view message);

}  // namespace kvw1z
