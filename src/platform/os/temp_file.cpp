/*
 * Writes bytes to a new file under TMPDIR or /tmp, and removes the file with its object.
 */
#include "platform/os/temp_file.h"

#include <fcntl.h>

#include <cstdlib>

#include "platform/os/file_handle.h"
#include "platform/os/files.h"
#include "platform/os/guid.h"
#include "platform/os/paths.h"

namespace kvw1z {

namespace {

const char* SystemTempFolder() {
  const char* folder = secure_getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace

std::optional<TempFile> TempFile::Create(std::string_view prefix, std::string_view bytes) {
  std::string path = JoinPath(SystemTempFolder(), std::string(prefix) + NewGuidString());
  // O_EXCL refuses a name that exists, a link included.
  const FileHandle file = FileHandle::Open(path, O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  if (!file) return std::nullopt;
  // Made before the write, so that its destructor removes the file when the write fails.
  TempFile created(std::move(path));
  if (!file.Write(bytes)) return std::nullopt;
  return created;
}

TempFile::~TempFile() {
  // A moved-from object has an empty path and removes nothing.
  if (!path_.empty()) RemoveFile(path_);
}

}  // namespace kvw1z
