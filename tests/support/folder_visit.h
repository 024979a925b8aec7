#pragma once

#include <string>

namespace kvw1z {

// Makes a folder the current one for as long as the object lives.
class FolderVisit {
 public:
  explicit FolderVisit(const std::string& folder);
  ~FolderVisit();
  FolderVisit(const FolderVisit&) = delete;
  FolderVisit& operator=(const FolderVisit&) = delete;

 private:
  std::string previous_;
};

}  // namespace kvw1z
