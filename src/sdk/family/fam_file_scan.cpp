/*
 * Lists the folder once and keeps the files whose name is the prefix, a family number, and an
 * extension that stands for one of the wanted years. The constructor fills both members from the
 * same pass: a family is noted at its first file, a path for each accepted name. AsSpelled later
 * looks up a path by its file name in capitals, which finds files whose case differs.
 */
#include "sdk/family/fam_file_scan.h"

#include <algorithm>
#include <set>

#include "platform/kvwflat/file_dir.h"
#include "platform/os/ascii.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// 0 unless the extension has the session's file letter and two digits.
int YearOfExtension(std::string_view extension) {
  const std::string_view digits = LeadingDigits(Slice(extension, 2));
  if (ToUpper(CharAt(extension, 1)) != ToUpper(FamilyFileLetter(g_ReturnType)) || digits.size() < 2)
    return 0;
  const int year = ToInt(digits) % 100;
  // Two digits tell no century: 96 to 99 become 1996 to 1999, and 00 to 95 become 2000 to 2095.
  return year + (year < 96 ? 2000 : 1900);
}

// The family's number; 0 for a file that is not asked for.
int Accept(std::string_view name, std::string_view prefix, std::span<const int> years) {
  const PathParts parts = SplitPath(name);
  const std::string_view number = Slice(parts.stem, prefix.size());
  const bool accepted = StartsWithIgnoringCase(parts.stem, prefix) && IsAllDigits(number) &&
                        std::ranges::count(years, YearOfExtension(parts.extension)) > 0;
  return accepted ? ToInt(number) : 0;
}

}  // namespace

FamFileScan::FamFileScan(std::string_view base, std::span<const int> years) {
  const std::string_view folder = SplitPath(base).folder;
  std::set<int> found;
  for (const std::string& name : ListFolder(folder).value_or(std::vector<std::string>())) {
    const int family = Accept(name, FileName(base), years);
    if (family == 0) continue;
    paths_.emplace(ToUpper(name), JoinPath(folder, name));
    if (found.insert(family).second) families_.push_back(family);
  }
}

std::string FamFileScan::AsSpelled(const std::string& path) const {
  const auto found = paths_.find(ToUpper(FileName(path)));
  // A path that exists as given wins over the scan's spelling.
  return found == paths_.end() || FileExists(path) ? path : found->second;
}

}  // namespace kvw1z
