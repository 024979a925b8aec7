// The auxiliary file of the session. No exported call opens one.
#pragma once

#include <optional>
#include <string>

#include "platform/os/file_handle.h"

namespace kvw1z {

struct AuxFile {
  FileHandle handle{-1};
  int retryWaitMs = 1000;
};

inline AuxFile g_AuxFile;

// The bytes at an offset. Positioning and reading are each tried five times more, though without
// the waits while no file is open. Retries and failures go to the event log.
std::optional<std::string> lSeekReadOrWrite(unsigned offset, size_t count);

// The version that the file states, or else the one that it stated last; 0 when it never did.
int AuxFileVersion();

}  // namespace kvw1z
