// The import of one family: its year files are read and merged into one list of members, who get
// their numbers in the database; then each year is stored.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "sdk/family/fam_match.h"
#include "sdk/family/fam_year_file.h"

namespace kvw1z {

enum FamImportMode : int {
  IMPORT_MODE_ADD = 1,
  IMPORT_MODE_ADD_NO_DUP = 2,
  IMPORT_MODE_OVERWRITE_OR_ADD = 3,
  IMPORT_MODE_OVERWRITE_MUST_EXIST = 4,
};

struct FamImportOptions {
  FamImportMode mode = IMPORT_MODE_ADD;
  bool allowRenum = false;
  std::string accountCode;  // when empty, the members keep their user codes

  bool Overwrites() const { return mode >= IMPORT_MODE_OVERWRITE_OR_ADD; }
};

// Nothing after a success; else the message for the host, which a few faults leave empty.
using ImportFault = std::optional<std::string>;

class FamImport {
 public:
  // What a member becomes in this data folder.
  struct Identity {
    int clientNum = 0;
    std::string userCode;
  };

  explicit FamImport(FamImportOptions options) : options_(std::move(options)) {}

  // Newest first, for a member is known by the first year that has them.
  [[nodiscard]] ImportFault AddYearFile(const std::string& path, int taxYear);

  // Holds the family against the database, and gives it and its members their numbers.
  [[nodiscard]] ImportFault EnterInDatabase();

  // After a failure that year of the family, and its rows, are what they were.
  [[nodiscard]] ImportFault CommitYear(const FamYearFile& yearFile);
  // CommitYear has met a failure of the database, which fails the whole family.
  bool DatabaseFailed() const { return databaseFailed_; }
  bool AnyYearStored() const { return anyYearStored_; }

  // After the last year. When none was stored the new members' rows go, so that the same import can
  // be tried again.
  void SettleRows() const;

  const std::vector<FamYearFile>& YearFiles() const { return yearFiles_; }
  // As the files give them.
  const std::vector<KvDbRec_t>& Members() const { return members_; }
  // One for each of the members, after EnterInDatabase.
  const std::vector<Identity>& Identities() const { return identities_; }
  int FileId() const { return fileId_; }

 private:
  ImportFault CheckStructure(const FamYearFile& yearFile, std::span<const FamMatch> matches) const;
  ImportFault MergeMembers(const FamYearFile& yearFile, std::span<const FamMatch> matches);

  ImportFault CheckAgainstDb() const;
  ImportFault AssignClientNums();
  FlatResult<std::vector<KvDbRec_t>> FamilyToOverwrite() const;
  FlatError NumberMembers(std::span<const KvDbRec_t> overwritten);
  FlatError AddIdentity(KvDbRec_t member, const KvDbRec_t* known);

  bool SyncWithBase(const FamYearFile& yearFile, CFamFile& family) const;
  ImportFault Apply(const CFamFile& family, const std::string& tempPath);

  FamImportOptions options_;
  std::vector<FamYearFile> yearFiles_;
  std::vector<KvDbRec_t> members_;
  std::vector<Identity> identities_;
  int fileId_ = 0;
  bool databaseFailed_ = false;
  bool anyYearStored_ = false;
};

}  // namespace kvw1z
