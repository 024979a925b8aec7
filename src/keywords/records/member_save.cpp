/*
 * Packs the value store into a year record and a permanent record and writes both to the family
 * file. Both records are built in full, on a copy of the headers, before either is written; then
 * stale calculation results are dropped and the family is committed and audited. The caller's
 * headers take the new values only once the commit has succeeded. Client and plan come from
 * g_ClientCtx throughout.
 */
#include "keywords/records/member_save.h"

#include "keywords/records/body_save.h"
#include "keywords/records/change_marks.h"
#include "keywords/records/header_rebuild.h"
#include "keywords/records/member_status.h"
#include "keywords/records/year_status.h"
#include "keywords/store/client_ctx.h"
#include "platform/kvwflat/audit.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

RecordOutcome DoesNotFit(const char* record, size_t capacity) {
  return {Format("The %s data of client %d does not fit its record of %zu bytes", record,
                 g_ClientCtx.memberId, capacity)};
}

RecordOutcome BuildRecords(LoadedMember& headers, MemberBodies& bodies,
                           const Diagnostics& diagnostics) {
  if (RecordOutcome written = WriteStoreValues(bodies); !written) return written;
  PermRecHeader& perm = headers.permHeader;
  StorePermHeaderKws(perm, bodies.permanent);
  if (bodies.permanent.Full()) return DoesNotFit("permanent", kPermBodyCapacity);
  // Tested before the diagnostics go in: values that do not fit end the save, while diagnostics
  // that do not fit only clear listBEmpty.
  if (bodies.year.Full()) return DoesNotFit("year", kYearBodyCapacity);

  // A return whose diagnostics are cut must not pass for a clean one.
  WriteDiagnostics(bodies.year, diagnostics);
  // SetSummaryFlagBits derives status bit 2 from this flag, so it has to be cleared before that
  // call.
  if (bodies.year.Full()) g_ClientCtx.listBEmpty = false;

  SetSummaryFlagBits(perm);
  // The right side is evaluated before the assignment, so RebuildYearStatus still sees the old
  // year header, and its keptBits carry over.
  headers.yearHeader = {g_ProgramVersion, perm.recordStamp, perm.saveCounter,
                        RebuildYearStatus(headers), headers.yearHeader.keptBits};
  return {};
}

// The return itself keeps even an emptied record: without one it would count as new, and the values
// just deleted would be rolled forward again.
bool NeedsYearRecord(const CFamMemAllData& member, const BodyWriter& body) {
  // With an empty body and no old year bits, plan 2 loses its record, while plan 0 keeps one that
  // is already stored.
  return !body.Bytes().empty() || g_ClientCtx.oldYearBits != 0 ||
         (g_ClientCtx.plan == 0 && !member.GetRec(kRecYear, 0).empty());
}

void WriteRecords(CFamMemAllData& member, const LoadedMember& headers, const MemberBodies& bodies) {
  if (NeedsYearRecord(member, bodies.year))
    member.WriteRec(kRecYear, g_ClientCtx.plan, headers.yearHeader.Bytes() + bodies.year.Bytes());
  else
    member.DeleteRec(kRecYear, g_ClientCtx.plan);
  member.WriteRec(kRecPermanent, 0,
                  std::string(headers.permHeader.Bytes()) + bodies.permanent.Bytes());
}

// The saved member keeps its status bits, which were just rebuilt for its new year header. Results
// go for every member, and for all plans when a T1's permanent data changed, because the plans
// share one permanent record.
void ClearFamilyCalcStatus(CFamFile& family) {
  const ClientCtx& ctx = g_ClientCtx;
  const bool allPlans = g_ReturnType == RT_T1 && (ctx.changedFlags & kChangedPermanent) != 0;
  for (CFamMemAllData* member : family.Members()) {
    if (member->GetClientNum() != ctx.memberId)
      member->ClearYearStatusBits(ctx.plan, FamilyCalcBits());
    member->RemoveCalcResults(ctx.plan);
    if (allPlans) member->RemoveCalcResultsAllPlans();
  }
}

RecordOutcome CommitAndAudit(CFamFile& family, uint32_t yearStatus) {
  const ClientCtx& ctx = g_ClientCtx;
  const int error = static_cast<int>(family.Commit());
  // Plan 0 gives a zero character, plan 1 gives A and plan 3 gives C.
  const char planLetter = ctx.plan == 0 ? '\0' : static_cast<char>('A' + ctx.plan - 1);
  // The event is recorded for a failed commit too, with the error in its text.
  KVAudit_RecordEvent(AuditEvent::kMemberSaved, ctx.familyFileId, ctx.memberId, planLetter,
                      yearStatus, error == 0 ? "OK" : Format("err=%Xd", error));
  if (error == 0) return {};
  return {Format("Could not save the family file of client %d (error %d)", ctx.memberId, error)};
}

}  // namespace

RecordOutcome SaveMemberKwData(CFamFile& family, LoadedMember& loaded,
                               const Diagnostics& diagnostics) {
  const int memberId = g_ClientCtx.memberId;
  if (!family.GetMemberById(memberId))
    return {Format("Client %d does not exist in family", memberId)};

  LoadedMember headers = loaded;
  MemberBodies bodies;
  if (RecordOutcome built = BuildRecords(headers, bodies, diagnostics); !built) return built;

  // The member is looked up again after the swap, not reached through a pointer taken before it.
  if (family.GetFamilyHeadId() != g_ClientCtx.headId) family.SwapHeadAndSpouse();
  WriteRecords(*family.GetMemberById(memberId), headers, bodies);
  if (CalcResultsAreStale()) ClearFamilyCalcStatus(family);

  RecordOutcome committed = CommitAndAudit(family, headers.yearHeader.status);
  if (committed) loaded = headers;
  return committed;
}

}  // namespace kvw1z
