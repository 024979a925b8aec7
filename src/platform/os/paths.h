// Paths as texts. Hosts and stored data separate folders with `\` or `/`.
#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// Views into the path; joined in this order they give it back.
struct PathParts {
  std::string_view folder;     // with its drive and its last separator; empty for a bare name
  std::string_view stem;       // the file name up to its last point
  std::string_view extension;  // with its point; empty when the name has none
};

PathParts SplitPath(std::string_view path);

// The stem and the extension.
std::string_view FileName(std::string_view path);

// Whether the path names a drive or a folder.
bool HasFolder(std::string_view path);

// The path as the host can open it: every `\` becomes `/`.
std::string NativePath(std::string_view path);

// A native path with one separator between the two. An empty folder is the current one and adds
// nothing; an empty name gives the folder with its closing separator.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder of the running program, with its closing separator; empty when it cannot be told.
std::string HostProgramFolder();

}  // namespace kvw1z
