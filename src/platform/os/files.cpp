/*
 * Answers questions about paths and does the plain reads and writes, which promise no durability.
 * Existence, kind and size come from Inspect, and a failed call is judged by the errno it left, so
 * nothing may run between the two. What goes through SystemCall can be made to fail by an
 * interceptor, and is repeated after a signal.
 */
#include "platform/os/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/os/file_handle.h"
#include "platform/os/file_seam.h"
#include "platform/os/paths.h"

namespace kvw1z {

namespace {

std::optional<std::vector<std::string>> ReadNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    names.push_back(entry->path().filename());
  if (error) return std::nullopt;
  return names;
}

}  // namespace

// errno is read only after Inspect has failed, so it holds that failure's reason.
bool FileExists(std::string_view path) { return Inspect(path) || errno == EIO; }

bool IsFolder(std::string_view path) {
  const auto facts = Inspect(path);
  return facts && S_ISDIR(facts->st_mode);
}

bool IsReadOnly(std::string_view path) {
  const auto facts = Inspect(path);
  // access() lets root write a file of mode 0444, so the mode bits are asked first.
  return facts && (IsMarkedReadOnly(*facts) || access(NativePath(path).c_str(), W_OK) != 0);
}

std::optional<int64_t> FileSize(std::string_view path) {
  const auto facts = Inspect(path);
  if (!facts || !S_ISREG(facts->st_mode)) return std::nullopt;
  return facts->st_size;
}

std::optional<std::vector<std::string>> ListFolder(std::string_view path) {
  std::optional<std::vector<std::string>> names;
  // The step always reports 0: a failed listing shows as empty `names`, as does one that the
  // interceptor stopped.
  SystemCall(FileOp::kRead, [&] {
    // Joining "." turns an empty path into ".", which the iterator can open.
    names = ReadNames(JoinPath(path, "."));
    return 0;
  });
  if (names) std::sort(names->begin(), names->end());
  return names;
}

std::optional<std::string> RealPath(std::string_view path) {
  const std::string native = NativePath(path);
  char real[PATH_MAX];
  const auto resolve = [&] { return realpath(native.c_str(), real) != nullptr ? 0 : -1; };
  if (SystemCall(FileOp::kInspect, resolve) != 0) return std::nullopt;
  return real;
}

FileContent ReadFile(std::string_view path) {
  // Without O_NONBLOCK, opening a pipe would wait for its writer.
  const FileHandle file = FileHandle::Open(path, O_RDONLY | O_NONBLOCK);
  if (!file) return {OpenFailure()};
  struct stat facts {};
  // Asks the open descriptor, not the path, so the file checked is the one read, even if the name
  // has moved on.
  if (SystemCall(FileOp::kInspect, [&] { return fstat(file.Descriptor(), &facts); }) != 0)
    return {FileStatus::kFailed};
  // A folder opens for reading too, so the kind must be checked here.
  if (!S_ISREG(facts.st_mode)) return {FileStatus::kCannotOpen};
  std::optional<std::string> bytes = file.Read(facts.st_size);
  if (!bytes) return {FileStatus::kFailed};
  return {FileStatus::kOk, std::move(*bytes)};
}

FileStatus WriteFile(std::string_view path, std::string_view bytes) {
  const FileHandle file = FileHandle::Open(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file) return OpenFailure();
  return file.Write(bytes) ? FileStatus::kOk : FileStatus::kFailed;
}

bool AppendToFile(std::string_view path, std::string_view bytes) {
  const FileHandle file = FileHandle::Open(path, O_WRONLY | O_CREAT | O_APPEND);
  return file && file.Write(bytes);
}

bool RemoveFile(std::string_view path) {
  const std::string native = NativePath(path);
  return SystemCall(FileOp::kRemove, [&] { return unlink(native.c_str()); }) == 0 ||
         OpenFailure() == FileStatus::kNotFound;
}

}  // namespace kvw1z
