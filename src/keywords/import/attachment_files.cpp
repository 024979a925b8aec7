#include "keywords/import/attachment_files.h"

#include <tuple>

#include "platform/kvwflat/record_body.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/attachment_paths.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxPathLength = 259;

// Where the path leads once "..", "." and links are followed; nothing when that is outside.
std::optional<std::string> ResolveInAttachmentFolder(const std::string& path) {
  const std::optional<std::string> inside = RealPath(AttachmentFolder());
  const std::optional<std::string> folder = RealPath(SplitPath(path).folder);
  if (!inside || !folder) return std::nullopt;
  const std::string file = JoinPath(*folder, FileName(path));
  std::string resolved = RealPath(file).value_or(file);
  if (!resolved.starts_with(JoinPath(*inside, ""))) return std::nullopt;
  // A folder whose own name holds a backslash would be read as two when the file is opened.
  if (NativePath(*folder) != *folder || NativePath(resolved) != resolved) return std::nullopt;
  return resolved;
}

}  // namespace

AttachmentFiles::~AttachmentFiles() {
  while (!changes_.empty()) UndoLast();
}

void AttachmentFiles::UndoLast() {
  if (changes_.empty()) return;
  const Change& change = changes_.back();
  change.backup ? RestoreFile(*change.backup, change.path) : RemoveFile(change.path);
  changes_.pop_back();
}

void AttachmentFiles::Keep() {
  for (const Change& change : changes_)
    if (change.backup) RemoveFile(*change.backup);
  changes_.clear();
}

WrittenAttachment AttachmentFiles::Write(std::string_view name, std::string_view bytes) {
  std::ignore = MakeFolders(AttachmentFolder());  // without it, the write fails
  if (!HasFolder(name)) return WriteUnderFreeName(SplitPath(name).extension, bytes);
  const std::string path = StoredAttachmentPath(name);
  const std::optional<std::string> resolved = ResolveInAttachmentFolder(path);
  if (name.size() > kMaxRecordText || !resolved || !WriteAt(*resolved, bytes)) return {path};
  return {path, std::string(name)};
}

// Creating the file is what takes its name, so two processes never get the same one.
WrittenAttachment AttachmentFiles::WriteUnderFreeName(std::string_view extension,
                                                      std::string_view bytes) {
  for (int number = 1;; ++number) {
    const std::string name = Format("%d_%02d", clientId_, number).append(extension);
    const std::string path = StoredAttachmentPath(name);
    if (path.size() > kMaxPathLength) return {path};
    const FileStatus status = CreateNewFile(path, bytes);
    if (status == FileStatus::kAlreadyExists) continue;
    if (status != FileStatus::kOk) return {path};
    changes_.push_back({path});
    return {path, name};
  }
}

bool AttachmentFiles::WriteAt(const std::string& path, std::string_view bytes) {
  const std::optional<std::string> backup = BackUpFile(path);
  const bool written =
      backup ? ReplaceFile(path, bytes) : CreateNewFile(path, bytes) == FileStatus::kOk;
  if (written)
    changes_.push_back({path, backup});
  else if (backup)
    RemoveFile(*backup);
  return written;
}

}  // namespace kvw1z
