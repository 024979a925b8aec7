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

  // The year whose folder serves `year`; 0 stands for the tax year.
  int FolderYear(int year) const;

  // <data folder>/T1, and what lies in it, such as 2024/123.p24.
  const std::string& Folder() const { return folder_; }
  std::string YearFolder(int year) const;
  std::string FamilyPath(int fileId, int year) const;
  std::string DatabasePath() const;
  std::string LockPath() const;
  std::string AuditLogPath() const;

  bool FamFileExists(int fileId, int year) const;
  bool FamFileExistsInAnyYear(int fileId) const;
  // A family file bears the number of the client who began it.
  bool IsClientInAnyYear(int clientNum) const { return FamFileExistsInAnyYear(clientNum); }

  // The ten years before the tax year, the tax year, and every year that has a folder.
  YearRange GetYearRange() const;
  // In rising order.
  std::vector<int> YearsWithFolder() const;

 private:
  std::string folder_;
  ReturnType type_;
  int taxYear_;
};

// The directory of the session; see OpenClientDatabase. Empty before the first initialisation.
inline std::optional<CKVFileDir> g_pCKVFileDir;

}  // namespace kvw1z
