// Storing a year of the family: a temporary copy is renumbered, and goes into the data folder.
#include <tuple>

#include "platform/kvwflat/kv_db.h"
#include "platform/kvwflat/xml_text.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/temp_file.h"
#include "sdk/family/exchange.h"
#include "sdk/family/fam_import.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// For family 12, the letter p and 2024 the name begins with "KVP12p24-". The content is the bytes
// kept by Load, not a second reading of the exchange file.
std::optional<TempFile> MakeTempCopy(const FamYearFile& yearFile, int fileId) {
  const char letter = FamilyFileLetter(g_ReturnType);
  return TempFile::Create(Format("KVP%d%c%02d-", fileId, letter, yearFile.taxYear % 100),
                          yearFile.bytes);
}

// As in any commit the rows go first, and replacing the file is the one step that decides.
FlatError StoreYear(const CFamFile& family, const std::string& from, const std::string& to) {
  // What can fail without changing anything comes first: reading the copy, taking the lock, making
  // the folder. The lock is held until the return, so it spans both the rows and the file.
  const FileContent copy = ReadFile(from);
  const auto lock = CFamFile::Lock(family.GetFileId());
  if (!copy || !lock || !MakeFolders(g_pCKVFileDir->YearFolder(family.GetYear())))
    return FlatError::kIo;
  // The old rows are fetched before the update, as they are the only way back if the file cannot
  // be replaced.
  const auto rowsBefore = g_pCKvDb->GetFamilyRows(family.GetFileId());
  if (!rowsBefore || !g_pCKvDb->UpdateFamilyRows(family.DatabaseRows()))
    return FlatError::kDatabase;
  if (ReplaceLockedFile(to, copy.bytes)) return FlatError::kNone;
  // The caller hears of the file's failure whether or not the rows could be put back.
  std::ignore = g_pCKvDb->RestoreFamilyRows(*rowsBefore);
  return FlatError::kIo;
}

}  // namespace

// EnterInDatabase must have run, for the family's number and the identities are used here. The
// temporary file has to last through Apply, which writes the changed family to it and reads it
// again.
ImportFault FamImport::CommitYear(const FamYearFile& yearFile) {
  const std::optional<TempFile> temp = MakeTempCopy(yearFile, fileId_);
  if (!temp) return "Could not make temp file";
  FlatResult<CFamFile> family = CFamFile::InitializeFromFile(temp->Path(), yearFile.taxYear);
  if (!family) return "Could not initialize from " + HostText(temp->Path());
  if (!SyncWithBase(yearFile, *family)) return "Could not sync with base family";
  return Apply(*family, temp->Path());
}

bool FamImport::SyncWithBase(const FamYearFile& yearFile, CFamFile& family) const {
  // A link may lead to a member whom only another year has.
  ClientNumbers numbers;
  // Two people from different years may bear the same old number. emplace keeps the first of them,
  // and the loop below then sets the numbers of this year's own members over it.
  for (size_t i = 0; i < members_.size(); ++i)
    numbers.emplace(members_[i].clientNum, identities_[i].clientNum);

  // The members now include those of each year file, so every record of this year should find its
  // place. One that finds none fails the year.
  const std::vector<FamMatch> matches = FamBestMatches(yearFile.items, members_);
  for (size_t i = 0; i < matches.size(); ++i) {
    CFamMemAllData* member = family.GetMemberById(yearFile.items[i].clientNum);
    if (member == nullptr || !matches[i]) return false;
    const Identity& identity = identities_[*matches[i]];
    numbers[member->GetClientNum()] = identity.clientNum;
    member->ChangeAcct(identity.userCode);
  }
  // Renumbering waits for the end of the loop, because GetMemberById looks members up by the
  // numbers they had in the file.
  family.Renumber(fileId_, numbers);
  return true;
}

ImportFault FamImport::Apply(const CFamFile& family, const std::string& tempPath) {
  if (WriteFile(tempPath, family.Bytes()) != FileStatus::kOk)
    return Format("Code %d commiting ", static_cast<int>(FlatError::kIo)) + HostText(tempPath);
  const std::string destination = g_pCKVFileDir->FamilyPath(fileId_, family.GetYear());
  const FlatError error = StoreYear(family, tempPath, destination);
  // Or-ing keeps an earlier year's success when a later year fails, and SettleRows decides by it.
  anyYearStored_ |= error == FlatError::kNone;
  if (error == FlatError::kNone) return std::nullopt;
  databaseFailed_ = error == FlatError::kDatabase;
  return databaseFailed_ ? DatabaseMessage(error)
                         : "Could not copy modified family file to " + HostText(destination);
}

}  // namespace kvw1z
