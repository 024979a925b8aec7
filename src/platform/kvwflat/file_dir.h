// Where things lie in a data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/product.h"

namespace kvw1z {

// The letter that begins the extension of a family file: p, c, t or s.
char FamilyFileLetter(ReturnType type);

// The number that the file name of a family path begins with; 0 when there is none.
int FamilyFileId(std::string_view path);

struct YearRange {
  int first = 0;
  int last = 0;
};

// The files of one return type. All paths are native.
class CKVFileDir {
 public:
  CKVFileDir(std::string_view dataFolder, ReturnType type, int taxYear);

  ReturnType GetReturnType() const { return type_; }

  // <data folder>/T1/2024/123.p24, whether or not it exists.
  std::string FamilyPath(int fileId, int year) const;
  bool FamFileExists(int fileId, int year) const;

  // The ten years before the tax year, the tax year, and every year that has a folder.
  YearRange GetYearRange() const;

 private:
  std::string folder_;
  ReturnType type_;
  int taxYear_;
};

// The directory of the session; see OpenClientDatabase. Empty before the first initialisation.
inline std::optional<CKVFileDir> g_pCKVFileDir;

}  // namespace kvw1z
