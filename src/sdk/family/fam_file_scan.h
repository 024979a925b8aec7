// The families that an exchange folder holds for some years.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvw1z {

class FamFileScan {
 public:
  // Finds nothing.
  FamFileScan() = default;
  // `base` is the folder and the name prefix. The prefix and the file letter may be in any case.
  FamFileScan(std::string_view base, std::span<const int> years);

  // Each once, in the order of the file names.
  const std::vector<int>& Families() const { return families_; }

  // A missing file's path in the case that the scan found it in; any other path as it is.
  std::string AsSpelled(const std::string& path) const;

 private:
  std::vector<int> families_;
  std::map<std::string, std::string> paths_;  // by the file name in capitals
};

}  // namespace kvw1z
