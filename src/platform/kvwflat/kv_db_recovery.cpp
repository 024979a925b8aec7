// Bringing the client database back in line with the family files: after an import that did not
// finish, and after the loss of the database.
#include <algorithm>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/file_lock.h"
#include "platform/os/files.h"

namespace kvw1z {
namespace {

constexpr char kNoteNewcomer[] = "INSERT OR IGNORE INTO newcomers VALUES (?)";
constexpr char kNewcomers[] = "SELECT * FROM clients WHERE client IN newcomers";
// With a condition, SQLite writes nothing when there are none.
constexpr char kForgetNewcomers[] = "DELETE FROM newcomers WHERE true";
constexpr char kRemove[] = "DELETE FROM clients WHERE client = ?";

// A file that cannot be read may hold the client.
bool MayBeInFamilyFile(const KvDbRec_t& client, YearRange years) {
  for (int year = years.first; year <= years.last; ++year) {
    const FlatResult<CFamFile> family = CFamFile::Load(client.fileId, year);
    if (family.Error() == FlatError::kNotFound) continue;
    if (!family || family->GetMemberById(client.clientNum) != nullptr) return true;
  }
  return false;
}

}  // namespace

FlatResult<int> CKvDb::EnterNewcomer(const KvDbRec_t& client) {
  const FlatResult<int> number = EnterClient(client);
  return !number || sql_.Run(kNoteNewcomer, {*number}) ? number : FlatError::kDatabase;
}

bool CKvDb::KeepNewcomers() { return sql_.Run(kForgetNewcomers); }

bool CKvDb::WithdrawNewcomers() {
  const auto newcomers = Select(kNewcomers, {});
  if (!newcomers || newcomers->empty()) return newcomers.has_value();
  const YearRange years = dir_.GetYearRange();
  const auto withdraw = [&](const KvDbRec_t& client) {
    return MayBeInFamilyFile(client, years) || sql_.Run(kRemove, {client.clientNum});
  };
  SqlTransaction transaction(sql_);
  return transaction && std::ranges::all_of(*newcomers, withdraw) && sql_.Run(kForgetNewcomers) &&
         transaction.Commit();
}

void CKvDb::WithdrawAbandonedNewcomers() {
  if (!SelectOne(kNewcomers, {})) return;
  if (const auto turn = FileLock::TryAcquire(dir_.LockPath(), kImportsLockSlot))
    WithdrawNewcomers();
}

// In one transaction, for a database that was filled in part would not be empty the next time.
bool CKvDb::RecoverIfEmpty() {
  if (StepFirst().Error() != FlatError::kNotFound) return true;
  const std::vector<int> years = dir_.YearsWithFolder();
  if (years.empty()) return true;
  SqlTransaction transaction(sql_);
  const auto recover = [&](int year) { return RecoverYear(year); };
  return transaction && std::all_of(years.rbegin(), years.rend(), recover) && transaction.Commit();
}

// A row that a later year or another process has given stands. A file that cannot be read is passed
// over: its members get their rows when it is next opened for change.
bool CKvDb::RecoverYear(int year) {
  const auto recover = [&](const KvDbRec_t& member) {
    const FlatResult<KvDbRec_t> row = GetKvDbRec(member.clientNum);
    return row || (row.Error() == FlatError::kNotFound && Store(member));
  };
  const auto names = ListFolder(dir_.YearFolder(year)).value_or(std::vector<std::string>());
  return std::ranges::all_of(names, [&](const std::string& name) {
    const FlatResult<CFamFile> family = CFamFile::Load(FamilyFileId(name), year);
    return !family || std::ranges::all_of(family->DatabaseRows(), recover);
  });
}

}  // namespace kvw1z
