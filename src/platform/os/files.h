// Files and folders. In every path, `\` separates folders as `/` does; all other bytes reach the
// file system as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvw1z {

enum class FileStatus {
  kOk,
  kNotFound,       // the file, or a folder on the way to it
  kAlreadyExists,  // only from CreateNewFile
  kCannotOpen,     // for any other reason
  kFailed,         // opened, but not read or written in full
};

struct FileContent {
  FileStatus status = FileStatus::kOk;
  std::string bytes;  // empty unless the status is kOk

  explicit operator bool() const { return status == FileStatus::kOk; }
};

// A file or a folder. When the disk cannot tell, it counts as existing, so that nobody takes its
// name for free.
bool FileExists(std::string_view path);
bool IsFolder(std::string_view path);

// A file that is there, and is closed to our writing or marked read-only, whoever asks.
bool IsReadOnly(std::string_view path);

// Nothing for anything but a regular file.
std::optional<int64_t> FileSize(std::string_view path);

// The names in a folder, sorted. An empty path is the current folder.
std::optional<std::vector<std::string>> ListFolder(std::string_view path);

// The absolute path without links, "." and ".."; nothing when it does not exist.
std::optional<std::string> RealPath(std::string_view path);

// The whole of a regular file. Only kNotFound says that there is no such file.
FileContent ReadFile(std::string_view path);

// Creates or overwrites in place, without a sync: for a host's output, not for stored data.
[[nodiscard]] FileStatus WriteFile(std::string_view path, std::string_view bytes);

// Creates the file when it is missing. What several processes append is not interleaved. No sync.
bool AppendToFile(std::string_view path, std::string_view bytes);

// True when the file is gone, also when there was none.
bool RemoveFile(std::string_view path);

// The rest are durable: what they report as done survives a crash or a power cut.

// Makes every missing folder of the path. True when the folder exists afterwards.
[[nodiscard]] bool MakeFolders(std::string_view path);

// Of several processes that create one name, one alone gets kOk. A failure leaves no file.
[[nodiscard]] FileStatus CreateNewFile(std::string_view path, std::string_view bytes);

// Creates or replaces a file in one step: a reader, or a crash, finds the old bytes or the new
// ones. After a failure the old bytes stand. The file keeps its permissions, and a read-only file
// is not replaced.
[[nodiscard]] bool ReplaceFile(std::string_view path, std::string_view bytes);

// The same for a caller whose lock shuts out the file's other writers. A crash may leave a hidden
// draft beside the file; this one's goes with the file's next replacement.
[[nodiscard]] bool ReplaceLockedFile(std::string_view path, std::string_view bytes);

// Replaces `to` as ReplaceFile does.
[[nodiscard]] bool CopyFile(std::string_view from, std::string_view to);

// Makes a hidden copy beside a file, and gives its path. Moving that back over the file takes no
// room, and so works on a disk that has filled up meanwhile.
std::optional<std::string> BackUpFile(std::string_view path);
bool RestoreFile(std::string_view backup, std::string_view path);

}  // namespace kvw1z
