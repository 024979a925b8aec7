/*
 * Gives each object a folder of its own under the system's temporary directory, reads and writes
 * whole files in it by relative name, and deletes it all at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kvw1z {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "kvw1z-test-XXXXXX") {
  // mkdtemp replaces the six X's in place, so path_ turns from the template into the real path.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Path(std::string_view name) const { return fs::path(path_) / name; }

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const fs::path path = Path(name);
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes with this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream file(Path(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool TempFolder::Has(std::string_view name) const { return fs::exists(Path(name)); }

}  // namespace kvw1z
