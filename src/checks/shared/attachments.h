// The electronic attachments of corporations and partnerships.
#pragma once

#include "checks/base/vocabulary.h"
#include "checks/shared/repeats.h"

namespace kvw1z {

inline constexpr Interval kAttachmentYears = From(2022);

// The keyword whose code tells what kind of attachment it is, and the kinds that have a file.
inline constexpr int kAttachmentKind = 29501;
inline constexpr Codes kKindsWithFile = {1, 3};

// What is wrong with one value of kw::AttachmentPath.
struct FileFaults {
  const KwDataItem& path;
  bool hasForbiddenExtension;
  bool isTooLarge;
  size_t earlierUsesOfName;
};

// A file may not be a program or lack an extension, exceed 350 MiB, or have one of the used names.
FileFaults JudgeFile(const KwDataItem& path, const Selection& usedNames);
void PostFileFaults(Chk& chk, const FileFaults& faults);

// Posts at the file in the row of the name, or at the name when there is none.
void PostRepeatedName(Chk& chk, const KwDataItem& name);

// No two of these values of kw::AttachmentName have the same key.
template <typename List, typename KeyOf>
void RefuseRepeatedNames(Chk& chk, const List& names, KeyOf keyOf) {
  const Repeats repeats(names, keyOf);
  for (const KwDataItem& name : names) {
    if (chk.IsFull(kError1)) return;
    for (const KwDataItem& other : repeats.Of(name)) PostRepeatedName(chk, other);
  }
}

}  // namespace kvw1z
