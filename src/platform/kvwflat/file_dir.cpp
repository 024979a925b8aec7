/*
 * Works out the paths for one return type from a data folder, and asks the disk which families and
 * years are there. The constructor only joins names; nothing is created or cached, so each query
 * sees the folders as they are at that moment. Years pass through FolderYear before they become a
 * folder or an extension, which keeps the two in step.
 */
#include "platform/kvwflat/file_dir.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"

namespace kvw1z {
namespace {

constexpr int kPastYears = 10;

}  // namespace

char FamilyFileLetter(ReturnType type) {
  switch (type) {
    case RT_T2: return 'c';
    case RT_T3: return 't';
    case RT_T5013: return 's';
    default: return 'p';
  }
}

int FamilyFileId(std::string_view path) { return ToInt(SplitPath(path).stem); }

CKVFileDir::CKVFileDir(std::string_view dataFolder, ReturnType type, int taxYear)
    : folder_(JoinPath(dataFolder, Format("T%d", ReturnTypeNumber(type)))),
      type_(type),
      taxYear_(taxYear) {}

// Callers read the two digits of an extension as a year from 2000. In a session of 1998, ".p97"
// nevertheless means 1997.
int CKVFileDir::FolderYear(int year) const {
  if (year == 0) return taxYear_;
  // In a session of 1998, 2097 passes since 1998 <= 2007, and becomes 1997; in one of 2024 it
  // stays 2097.
  return year >= 2090 && year <= 2099 && taxYear_ <= year - 90 ? year - 100 : year;
}

std::string CKVFileDir::YearFolder(int year) const {
  return JoinPath(folder_, std::to_string(FolderYear(year)));
}

std::string CKVFileDir::FamilyPath(int fileId, int year) const {
  return JoinPath(YearFolder(year),
                  Format("%d.%c%02d", fileId, FamilyFileLetter(type_), FolderYear(year) % 100));
}

std::string CKVFileDir::DatabasePath() const { return JoinPath(folder_, "clients.db"); }
std::string CKVFileDir::LockPath() const { return JoinPath(folder_, "families.lock"); }
std::string CKVFileDir::AuditLogPath() const { return JoinPath(folder_, "audit.log"); }

bool CKVFileDir::FamFileExists(int fileId, int year) const {
  return FileExists(FamilyPath(fileId, year));
}

// Only a file that can be seen counts, or a year folder that is closed to us would claim every id.
bool CKVFileDir::FamFileExistsInAnyYear(int fileId) const {
  return std::ranges::any_of(
      YearsWithFolder(), [&](int year) { return FileSize(FamilyPath(fileId, year)).has_value(); });
}

std::vector<int> CKVFileDir::YearsWithFolder() const {
  std::vector<int> years;
  // A folder that cannot be listed counts as one without years. Names such as 0999 or clients.db
  // are passed over.
  for (const std::string& name : ListFolder(folder_).value_or(std::vector<std::string>()))
    if (name.size() == 4 && name[0] != '0' && IsAllDigits(name)) years.push_back(ToInt(name));
  return years;
}

YearRange CKVFileDir::GetYearRange() const {
  // For 2024 this starts at 2014; the max keeps the first year at 1 or above, so tax year 5 gives
  // 1 to 5.
  YearRange range{std::max(taxYear_, kPastYears + 1) - kPastYears, taxYear_};
  for (const int year : YearsWithFolder())
    range = {std::min(range.first, year), std::max(range.last, year)};
  return range;
}

}  // namespace kvw1z
