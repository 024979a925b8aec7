#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/os/file_handle.h"
#include "platform/os/file_seam.h"
#include "platform/os/files.h"
#include "platform/os/guid.h"
#include "platform/os/paths.h"

namespace kvw1z {

namespace {

constexpr mode_t kPermissionBits = 0777;

// Makes a change to the names of the folder in which `path` lies durable.
bool SyncFolderOf(std::string_view path) {
  const FileHandle folder =
      FileHandle::Open(JoinPath(SplitPath(path).folder, "."), O_RDONLY | O_DIRECTORY);
  return folder && folder.Sync();
}

// The bytes are synced, the name is not. A failure leaves no file.
FileStatus WriteNewFile(std::string_view path, std::string_view bytes,
                        std::optional<mode_t> exactMode) {
  const FileHandle file = FileHandle::Open(path, O_WRONLY | O_CREAT | O_EXCL,
                                           exactMode.value_or(FileHandle::kDefaultMode));
  if (!file) return OpenFailure();
  // Gives back what the umask took. A file system without permissions may refuse.
  if (exactMode) fchmod(file.Descriptor(), *exactMode);
  if (file.Write(bytes) && file.Sync()) return FileStatus::kOk;
  RemoveFile(path);
  return FileStatus::kFailed;
}

bool Rename(const std::string& from, const std::string& to, unsigned flags = 0) {
  return SystemCall(FileOp::kRename, [&] {
           return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags);
         }) == 0;
}

bool SyncNewNameOrRemove(std::string_view path) {
  if (SyncFolderOf(path)) return true;
  RemoveFile(path);
  return false;
}

// The two files trade names, so that the old one can come back when the folder cannot be synced.
// A file system that cannot trade names gets a plain rename, which has no way back.
bool PutOverOldFile(const std::string& draft, const std::string& path) {
  if (!Rename(draft, path, RENAME_EXCHANGE))
    return errno == EINVAL && Rename(draft, path) && SyncFolderOf(path);
  if (SyncFolderOf(path)) return true;
  Rename(draft, path);
  return false;
}

std::string HiddenBeside(std::string_view path, std::string_view name, const char* extension) {
  return JoinPath(SplitPath(path).folder, "." + std::string(name) + extension);
}

bool ReplaceThrough(const std::string& draft, const std::string& target, std::string_view bytes) {
  const auto old = Inspect(target);
  if (old ? !S_ISREG(old->st_mode) || IsMarkedReadOnly(*old) : errno != ENOENT) return false;

  const auto mode = old ? std::optional(old->st_mode & kPermissionBits) : std::nullopt;
  FileStatus status = WriteNewFile(draft, bytes, mode);
  // What a crash left may be the file's former self, which a reader can still have open.
  if (status == FileStatus::kAlreadyExists && RemoveFile(draft))
    status = WriteNewFile(draft, bytes, mode);
  if (status != FileStatus::kOk) return false;
  const bool replaced =
      old ? PutOverOldFile(draft, target) : Rename(draft, target) && SyncNewNameOrRemove(target);
  RemoveFile(draft);
  return replaced;
}

bool MakeFolder(const std::string& path) {
  if (SystemCall(FileOp::kCreate, [&] { return mkdir(path.c_str(), kPermissionBits); }) != 0)
    return errno == EEXIST && IsFolder(path);
  if (SyncFolderOf(path)) return true;
  // Left standing, the next call would take it for durable.
  rmdir(path.c_str());
  return false;
}

}  // namespace

bool MakeFolders(std::string_view path) {
  std::string folder = NativePath(path);
  while (folder.ends_with('/')) folder.pop_back();
  if (folder.empty()) return true;
  if (const auto facts = Inspect(folder)) return S_ISDIR(facts->st_mode);
  const size_t lastSeparator = folder.rfind('/');
  if (lastSeparator != std::string::npos && !MakeFolders(folder.substr(0, lastSeparator)))
    return false;
  return MakeFolder(folder);
}

FileStatus CreateNewFile(std::string_view path, std::string_view bytes) {
  const FileStatus status = WriteNewFile(path, bytes, std::nullopt);
  if (status != FileStatus::kOk) return status;
  return SyncNewNameOrRemove(path) ? FileStatus::kOk : FileStatus::kFailed;
}

bool ReplaceFile(std::string_view path, std::string_view bytes) {
  return ReplaceThrough(HiddenBeside(path, NewGuidString(), ".new"), NativePath(path), bytes);
}

bool ReplaceLockedFile(std::string_view path, std::string_view bytes) {
  return ReplaceThrough(HiddenBeside(path, FileName(path), ".new"), NativePath(path), bytes);
}

bool CopyFile(std::string_view from, std::string_view to) {
  const FileContent content = ReadFile(from);
  return content && ReplaceFile(to, content.bytes);
}

std::optional<std::string> BackUpFile(std::string_view path) {
  const auto facts = Inspect(path);
  const FileContent content = ReadFile(path);
  if (!facts || !content) return std::nullopt;
  std::string backup = HiddenBeside(path, NewGuidString(), ".old");
  if (WriteNewFile(backup, content.bytes, facts->st_mode & kPermissionBits) != FileStatus::kOk)
    return std::nullopt;
  return backup;
}

bool RestoreFile(std::string_view backup, std::string_view path) {
  return Rename(NativePath(backup), NativePath(path)) && SyncFolderOf(path);
}

}  // namespace kvw1z
