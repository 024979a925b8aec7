// Open files. A failure leaves its reason in errno.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/os/files.h"

namespace kvw1z {

// Owns a file descriptor. False when it holds none.
class FileHandle {
 public:
  static constexpr mode_t kDefaultMode = 0666;

  // With the flags and the mode of open(). A program that the host starts does not inherit it.
  static FileHandle Open(std::string_view path, int flags, mode_t mode = kDefaultMode);

  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileHandle();

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

  // Fewer bytes only at the end of the file.
  std::optional<std::string> Read(size_t size) const;
  // All of them or nothing.
  std::optional<std::string> ReadAt(int64_t offset, size_t size) const;
  bool Seek(int64_t offset) const;
  std::optional<int64_t> Size() const;
  bool Write(std::string_view bytes) const;
  bool Sync() const;

 private:
  int descriptor_;
};

// Follows links.
std::optional<struct stat> Inspect(std::string_view path);

inline bool IsMarkedReadOnly(const struct stat& facts) {
  return (facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// What errno says of a path that could not be reached.
FileStatus OpenFailure();

// What errno says, in English.
std::string LastErrorText();

}  // namespace kvw1z
