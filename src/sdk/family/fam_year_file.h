// A year file in an exchange folder.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/kvwflat/fam_file.h"

namespace kvw1z {

// A file of another return type, of more members than a family holds, or with two members of one
// number, is kDamaged. A path without a folder lies in the current one.
FlatResult<CFamFile> ReadExchangeFile(const std::string& path, int taxYear);

// It is read once, so that what is stored is what was checked.
struct FamYearFile {
  static FlatResult<FamYearFile> Load(const std::string& path, int taxYear);

  std::string path;
  int taxYear = 0;
  std::vector<KvDbRec_t> items;  // the head, the spouse, then the dependants
  std::string bytes;
};

}  // namespace kvw1z
