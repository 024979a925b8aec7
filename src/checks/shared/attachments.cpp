/*
 * Judges attached files by extension, size and name, and posts what it finds. JudgeFile only
 * gathers the faults and PostFileFaults reports them, so a caller can look at them in between. The
 * result refers to the path value without copying it, so that value must outlive it.
 */
#include "checks/shared/attachments.h"

#include <algorithm>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "sdk/session/attachment_paths.h"

namespace kvw1z {
namespace {

constexpr int64_t kMaxFileSize = 350 * 1024 * 1024;

// Entries carry their dot and match in either case, so ".EXE" is refused like ".exe".
bool IsForbidden(std::string_view extension) {
  return extension.empty() ||
         EqualsAnyIgnoringCase(
             extension,
             {".exe", ".ade", ".adp", ".app", ".asx", ".bas", ".bat", ".chm", ".class", ".cmd",
              ".com", ".cpl", ".crt", ".dll", ".fxp", ".hlp", ".hta", ".inf", ".ins",   ".isp",
              ".js",  ".jse", ".mda", ".mde", ".mdt", ".mdw", ".mdz", ".msc", ".msi",   ".msp",
              ".mst", ".ops", ".pcd", ".pif", ".reg", ".scf", ".scr", ".sct", ".shb",   ".shs",
              ".url", ".vb",  ".vbe", ".vbs", ".wsc", ".wsf", ".ws"});
}

// Names must be equal to the letter, case included; a row without a name has no uses to count.
size_t CountUses(const KwDataItem* name, const Selection& usedNames) {
  if (!name) return 0;
  return std::ranges::count_if(usedNames,
                               [&](const KwDataItem& used) { return used.value == name->value; });
}

}  // namespace

FileFaults JudgeFile(const KwDataItem& path, const Selection& usedNames) {
  // A file whose size cannot be had counts as 0 bytes and so is not too large.
  return {.path = path,
          .hasForbiddenExtension = IsForbidden(SplitPath(path.value).extension),
          .isTooLarge = FileSize(StoredAttachmentPath(path.value)).value_or(0) > kMaxFileSize,
          .earlierUsesOfName = CountUses(Row(path).First(kw::AttachmentName), usedNames)};
}

void PostFileFaults(Chk& chk, const FileFaults& faults) {
  if (faults.hasForbiddenExtension) chk.PostNode(kError1, faults.path, 582);
  if (faults.isTooLarge) chk.PostNode(kError1, faults.path, 581);
  // One post for each earlier use: a name already used twice gives two.
  for (size_t use = 0; use < faults.earlierUsesOfName; ++use)
    chk.PostNode(kWarning2, faults.path, 598);
}

void PostRepeatedName(Chk& chk, const KwDataItem& name) {
  const KwDataItem* path = Row(name).First(kw::AttachmentPath);
  chk.PostNode(kError1, path ? *path : name, 583);
}

}  // namespace kvw1z
