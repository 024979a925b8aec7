// What each mode demands of the database before a family may come in.
#include "platform/kvwflat/kv_db.h"
#include "platform/os/numbers.h"
#include "sdk/family/exchange.h"
#include "sdk/family/fam_import.h"

namespace kvw1z {
namespace {

// The database's clients with that SIN; two are enough to tell. A SIN of 0 is nobody's.
FlatResult<std::vector<int>> FindSinDuplicates(int sin) {
  if (sin == 0) return std::vector<int>();
  return g_pCKvDb->FindClientIDsMatchingSinAndClientcode(sin, "", 2);
}

// Both add modes want a free number unless members may be renumbered, and only addNoDup minds a
// SIN that the database has already.
ImportFault CheckToAdd(const KvDbRec_t& member, std::span<const int> sinHolders,
                       const FamImportOptions& options) {
  const FlatResult<bool> inUse = g_pCKvDb->IsNumberInUse(member.clientNum);
  if (!inUse) return DatabaseMessage(inUse.Error());
  // With renumbering allowed a taken number is no obstacle, since the member ends up with the one
  // that EnterNewcomer returns.
  if (*inUse && !options.allowRenum)
    return Format("No renumbering and ClientId %d to add is in use in DB", member.clientNum);
  if (options.mode == IMPORT_MODE_ADD_NO_DUP && !sinHolders.empty())
    return Format("addNoDup but  SIN %d already exists in DB", member.sin);
  return std::nullopt;
}

ImportFault CheckNumberCanStay(const KvDbRec_t& member, std::span<const int> sinHolders) {
  // CheckToOverwrite has already refused a second holder, so the front is the only one. Member 12
  // is refused when client 30 holds the SIN.
  if (!sinHolders.empty() && sinHolders.front() != member.clientNum)
    return Format(
        "bAllowRenum is false and SIN %d in this family exists in DB but has different ClientNum ",
        member.sin);
  const FlatResult<KvDbRec_t> row = g_pCKvDb->GetKvDbRec(member.clientNum);
  // A number without a row is free and passes; only a failure of the database stops the check
  // here.
  if (row.Error() == FlatError::kDatabase) return DatabaseMessage(row.Error());
  if (row && row->sin != member.sin)
    return Format(
        "bAllowRenum is false and ClientId %d is in use in the DB but has a different SIN",
        member.clientNum);
  return std::nullopt;
}

ImportFault CheckToOverwrite(const KvDbRec_t& member, std::span<const int> sinHolders,
                             const FamImportOptions& options) {
  // FamilyToOverwrite later takes the first holder of the head's SIN, which is a clear choice only
  // when there is just one.
  if (sinHolders.size() > 1)
    return Format("SIN %d in the family exists more than once in the DB", member.sin);
  // Only the head has to be known. A spouse or a dependant may still be new to the database.
  if (options.mode == IMPORT_MODE_OVERWRITE_MUST_EXIST && member.role == ROLE_HH &&
      sinHolders.empty())
    return Format("OverwriteMustExist and SIN %d of FH does not exist in DB", member.sin);
  return options.allowRenum ? std::nullopt : CheckNumberCanStay(member, sinHolders);
}

}  // namespace

// This only reads, and runs before any member is given a number, so a fault leaves no new rows
// behind.
ImportFault FamImport::CheckAgainstDb() const {
  const auto check = options_.Overwrites() ? CheckToOverwrite : CheckToAdd;
  for (const KvDbRec_t& member : members_) {
    const auto sinHolders = FindSinDuplicates(member.sin);
    if (!sinHolders) return DatabaseMessage(sinHolders.Error());
    if (ImportFault fault = check(member, *sinHolders, options_)) return fault;
  }
  return std::nullopt;
}

}  // namespace kvw1z
