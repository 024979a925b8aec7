#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/os/file_handle.h"

namespace kvw1z {

// An exclusive lock, held until the object goes or the process dies. It shuts out other processes
// and other objects of this process alike, so asking again for a lock that one holds waits for
// ever.
//
// One lock file carries any number of independent locks, told apart by their slot. The file is
// created when missing, stays empty, and must never be removed or replaced.
class FileLock {
 public:
  // Waits for the lock. Nothing when the lock file cannot be opened or locked.
  static std::optional<FileLock> Acquire(std::string_view lockFile, uint32_t slot = 0);

  // Nothing, too, when another holds the lock.
  static std::optional<FileLock> TryAcquire(std::string_view lockFile, uint32_t slot = 0);

  FileLock(FileLock&&) noexcept = default;
  FileLock& operator=(FileLock&&) noexcept = default;
  ~FileLock();

 private:
  explicit FileLock(FileHandle file) : file_(std::move(file)) {}
  static std::optional<FileLock> Lock(std::string_view lockFile, uint32_t slot, int command);

  FileHandle file_;
};

}  // namespace kvw1z
