/*
 * Moves the process to another current folder in the constructor and back to the earlier one in
 * the destructor.
 */
#include "support/folder_visit.h"

#include <filesystem>

#include "sdk/session/config_file.h"

namespace kvw1z {

FolderVisit::FolderVisit(const std::string& folder) : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
  ForgetMissingConfigFile();
}

FolderVisit::~FolderVisit() {
  // A destructor must not throw, so a failed return is dropped.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

}  // namespace kvw1z
