#include "platform/os/file_lock.h"

#include <fcntl.h>

#include "platform/os/file_seam.h"

namespace kvw1z {

// These are locks of the open file, not of the process: a slot is one byte of the file.
std::optional<FileLock> FileLock::Lock(std::string_view lockFile, uint32_t slot, int command) {
  FileHandle file = FileHandle::Open(lockFile, O_RDWR | O_CREAT);
  if (!file) return std::nullopt;
  struct flock byte = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = slot, .l_len = 1};
  if (SystemCall(FileOp::kLock, [&] { return fcntl(file.Descriptor(), command, &byte); }) != 0)
    return std::nullopt;
  return FileLock(std::move(file));
}

std::optional<FileLock> FileLock::Acquire(std::string_view lockFile, uint32_t slot) {
  return Lock(lockFile, slot, F_OFD_SETLKW);
}

std::optional<FileLock> FileLock::TryAcquire(std::string_view lockFile, uint32_t slot) {
  return Lock(lockFile, slot, F_OFD_SETLK);
}

// Closing is not enough: a child that the host forked meanwhile would keep the lock alive.
FileLock::~FileLock() {
  struct flock everything = {.l_type = F_UNLCK, .l_whence = SEEK_SET};
  if (file_) fcntl(file_.Descriptor(), F_OFD_SETLK, &everything);
}

}  // namespace kvw1z
