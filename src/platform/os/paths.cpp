/*
 * Cuts and joins paths as plain text, with FolderLength deciding where the file name starts; only
 * HostProgramFolder asks the file system.
 */
#include "platform/os/paths.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "platform/os/files.h"

namespace kvw1z {

namespace {

size_t FolderLength(std::string_view path) {
  const size_t lastSeparator = path.find_last_of("/\\");
  if (lastSeparator != std::string_view::npos) return lastSeparator + 1;
  // A drive without a separator counts as the folder: "C:a.txt" gives 2.
  return IsLetter(CharAt(path, 0)) && CharAt(path, 1) == ':' ? 2 : 0;
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t point = name.rfind('.');
  // `C:\data\a.b.txt` gives `C:\data\`, `a.b` and `.txt`; without a point the stem is the whole
  // name.
  return {path.substr(0, path.size() - name.size()), name.substr(0, point), Slice(name, point)};
}

std::string_view FileName(std::string_view path) { return path.substr(FolderLength(path)); }

bool HasFolder(std::string_view path) { return FolderLength(path) > 0; }

std::string NativePath(std::string_view path) {
  std::string native(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path = NativePath(folder);
  // A separator after an empty folder would make the path start at the root.
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path + NativePath(name);
}

std::string HostProgramFolder() {
  const std::string program = RealPath("/proc/self/exe").value_or("");
  return std::string(SplitPath(program).folder);
}

}  // namespace kvw1z
