// Giving the family and its members their numbers in the database.
#include <algorithm>

#include "platform/kvwflat/kv_db.h"
#include "sdk/family/exchange.h"
#include "sdk/family/fam_import.h"

namespace kvw1z {
namespace {

// What it takes to stand in for a client of the database.
constexpr int kScoreToOverwrite = 21;

// Whose number the family bears: the member who began it, or else the last.
size_t OwnMember(std::span<const KvDbRec_t> members) {
  const auto isOwn = [](const KvDbRec_t& member) { return member.clientNum == member.fileId; };
  return std::find_if(members.begin(), members.end() - 1, isOwn) - members.begin();
}

}  // namespace

// In one transaction, so that no other process takes a number that was found free.
ImportFault FamImport::EnterInDatabase() {
  if (!g_pCKvDb->WithdrawNewcomers()) return DatabaseMessage(FlatError::kDatabase);
  SqlTransaction transaction = g_pCKvDb->BeginTransaction();
  if (!transaction) return DatabaseMessage(FlatError::kDatabase);
  if (ImportFault fault = CheckAgainstDb()) return fault;
  if (ImportFault fault = AssignClientNums()) return fault;
  if (!transaction.Commit()) return DatabaseMessage(FlatError::kDatabase);
  return std::nullopt;
}

// Should this fail, the next import, update or initialisation sees to it.
void FamImport::SettleRows() const {
  anyYearStored_ ? g_pCKvDb->KeepNewcomers() : g_pCKvDb->WithdrawNewcomers();
}

ImportFault FamImport::AssignClientNums() {
  if (members_.empty() || members_.front().role != ROLE_HH) return "";
  if (options_.Overwrites() && members_.front().sin == 0) return "Family head does not have a SIN";
  const auto overwritten = FamilyToOverwrite();
  if (!overwritten) return DatabaseMessage(overwritten.Error());
  if (overwritten->empty() && options_.mode == IMPORT_MODE_OVERWRITE_MUST_EXIST) return "";
  const FlatError error = NumberMembers(*overwritten);
  if (error != FlatError::kNone) return DatabaseMessage(error);
  return std::nullopt;
}

// The rows of the family that has the head; none when the family is to be added.
FlatResult<std::vector<KvDbRec_t>> FamImport::FamilyToOverwrite() const {
  const std::vector<KvDbRec_t> none;
  if (!options_.Overwrites()) return none;
  const KvDbRec_t& head = members_.front();
  const auto sinHolders = g_pCKvDb->FindClientIDsMatchingSinAndClientcode(head.sin, "", 1);
  if (!sinHolders) return sinHolders.Error();
  if (sinHolders->empty()) return none;
  const FlatResult<KvDbRec_t> holder = g_pCKvDb->GetKvDbRec(sinHolders->front());
  if (!holder) return holder.Error();
  if (FamMatchScore(head, *holder) < kScoreToOverwrite) return none;
  return g_pCKvDb->GetFamilyRows(holder->fileId);
}

// A family that is overwritten keeps its number, for its other years and members bear it.
FlatError FamImport::NumberMembers(std::span<const KvDbRec_t> overwritten) {
  if (!overwritten.empty()) fileId_ = overwritten.front().fileId;
  const std::vector<FamMatch> matches = FamBestMatches(members_, overwritten, kScoreToOverwrite);
  for (size_t i = 0; i < members_.size(); ++i) {
    const FlatError error =
        AddIdentity(members_[i], matches[i] ? &overwritten[*matches[i]] : nullptr);
    if (error != FlatError::kNone) return error;
  }
  if (!overwritten.empty()) return FlatError::kNone;
  fileId_ = identities_[OwnMember(members_)].clientNum;
  return g_pCKvDb->FoundFamily(fileId_) ? FlatError::kNone : FlatError::kDatabase;
}

// `known` is the member's row, when the database has one. A new row has the member's facts from the
// start, so that a second import knows one whose year could not be stored.
FlatError FamImport::AddIdentity(KvDbRec_t member, const KvDbRec_t* known) {
  if (known != nullptr) member.userCode = known->userCode;
  if (!options_.accountCode.empty()) member.userCode = options_.accountCode;
  member.fileId = fileId_;
  member.factsYear = 0;
  const FlatResult<int> number =
      known != nullptr ? known->clientNum : g_pCKvDb->EnterNewcomer(member);
  if (number) identities_.push_back({*number, member.userCode});
  return number.Error();
}

}  // namespace kvw1z
