#include "platform/os/file_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "platform/os/file_seam.h"
#include "platform/os/paths.h"

namespace kvw1z {

FileHandle FileHandle::Open(std::string_view path, int flags, mode_t mode) {
  const std::string native = NativePath(path);
  const FileOp op = (flags & O_CREAT) != 0 ? FileOp::kCreate : FileOp::kOpen;
  return FileHandle(SystemCall(op, [&] { return open(native.c_str(), flags | O_CLOEXEC, mode); }));
}

FileHandle::~FileHandle() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string> FileHandle::Read(size_t size) const {
  std::string bytes(size, '\0');
  size_t done = 0;
  while (done < size) {
    const ssize_t count =
        SystemCall(FileOp::kRead, [&] { return read(descriptor_, &bytes[done], size - done); });
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  bytes.resize(done);
  return bytes;
}

std::optional<std::string> FileHandle::ReadAt(int64_t offset, size_t size) const {
  std::optional<std::string> bytes = Seek(offset) ? Read(size) : std::nullopt;
  if (!bytes || bytes->size() == size) return bytes;
  errno = ENODATA;
  return std::nullopt;
}

bool FileHandle::Seek(int64_t offset) const {
  return SystemCall(FileOp::kRead, [&] { return lseek(descriptor_, offset, SEEK_SET); }) >= 0;
}

std::optional<int64_t> FileHandle::Size() const {
  struct stat facts {};
  if (SystemCall(FileOp::kInspect, [&] { return fstat(descriptor_, &facts); }) != 0)
    return std::nullopt;
  return facts.st_size;
}

bool FileHandle::Write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = SystemCall(FileOp::kWrite, [&] {
      const size_t size =
          g_FileInterceptor != nullptr ? g_FileInterceptor->LimitWrite(bytes.size()) : bytes.size();
      return write(descriptor_, bytes.data(), size);
    });
    if (count <= 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

bool FileHandle::Sync() const {
  return SystemCall(FileOp::kSync, [&] { return fsync(descriptor_); }) == 0;
}

std::optional<struct stat> Inspect(std::string_view path) {
  const std::string native = NativePath(path);
  struct stat facts {};
  if (SystemCall(FileOp::kInspect, [&] { return stat(native.c_str(), &facts); }) != 0)
    return std::nullopt;
  return facts;
}

FileStatus OpenFailure() {
  if (errno == ENOENT || errno == ENOTDIR) return FileStatus::kNotFound;
  return errno == EEXIST ? FileStatus::kAlreadyExists : FileStatus::kCannotOpen;
}

std::string LastErrorText() {
  const char* text = strerrordesc_np(errno);
  return text != nullptr ? text : "";
}

}  // namespace kvw1z
