/*
 * Brings a member's data from an earlier family file into the open one. CarryMemberForward
 * searches back through the year folders for a permanent record, while RollForward looks at the
 * year before g_TaxYear and no further. Both change the family in memory first and commit it as
 * the last step. Both also give up on kIo, so that an unreadable file is not taken for an absent
 * one.
 */
#include "keywords/records/roll_forward.h"

#include <ranges>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/record_headers.h"
#include "platform/kvwflat/sum_rec.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kVersionNeverRolledForward = 1701;

// New means status 0, a data version other than 1701 and no kCtlNotNew in the body; one failing
// test keeps the record as it is.
bool IsNewYearRecord(std::string_view record) {
  const YearRecHeader header = YearRecHeader::Read(record);
  return header.status == 0 && header.dataVersion != kVersionNeverRolledForward &&
         !KwRecordBody(YearRecBody(record)).Has(kCtlNotNew);
}

// A member without a summary record counts as not filing.
bool FilesReturn(const CFamMemAllData& member) {
  const std::optional<SumRec> summary = GetSumRec(member);
  return summary && !IsInactive(*summary, g_ReturnType, g_TaxYear);
}

// The head or the spouse whose dependant the member was in `earlier`.
int ParentIn(const CFamFile& earlier, const CFamMemAllData& before) {
  switch (before.GetClientType()) {
    case ROLE_DEP_HH: return earlier.GetFamilyHeadId();
    case ROLE_DEP_SPS: return earlier.GetFamilySpouseId();
    default: return 0;
  }
}

FlatError AddAsBefore(CFamFile& family, const KvDbRec_t& client, const CFamFile& earlier,
                      const CFamMemAllData& before) {
  // The member has to be in the family before the next two lines can find it by its client number.
  family.AddMember(client, std::string(before.GetPermRec()));
  family.KeepWithParent(client.clientNum, ParentIn(earlier, before));
  family.GetMemberById(client.clientNum)->GetMemRecParaMgr(kRecPermanentNotes, 0) =
      before.GetMemRecParaMgr(kRecPermanentNotes, 0);
  return family.Commit();
}

RecordOutcome Failure(FlatError error) {
  return {Format("Could not roll the data of %d forward (error %d)", g_TaxYear - 1,
                 static_cast<int>(error))};
}

}  // namespace

FlatError CarryMemberForward(CFamFile& family, const KvDbRec_t& client) {
  if (client.fileId != family.GetFileId()) return FlatError::kNotFound;
  // Newest year first, so the first whole permanent record wins. With a family of 2020 and folders
  // for 2017, 2018 and 2021, 2018 is tried before 2017, and 2021 is skipped.
  for (const int year : g_pCKVFileDir->YearsWithFolder() | std::views::reverse) {
    if (year >= family.GetYear()) continue;
    const FlatResult<CFamFile> earlier = CFamFile::Load(client.fileId, year);
    if (earlier.Error() == FlatError::kIo) return FlatError::kIo;
    // A file that fails to load for a reason other than kIo, or that lacks the client, sends the
    // search on to the next older year.
    const CFamMemAllData* before = earlier ? earlier->GetMemberById(client.clientNum) : nullptr;
    if (before && IsWholePermRec(before->GetPermRec()))
      return AddAsBefore(family, client, *earlier, *before);
  }
  return FlatError::kNotFound;
}

RecordOutcome RollForward(CFamFile& family, CFamMemAllData& member) {
  const std::string_view own = member.GetRec(kRecYear, 0);
  if (!IsNewYearRecord(own) || !FilesReturn(member)) return {};

  // A file that cannot be read just now is not a missing one: after a save it would be too late.
  const FlatResult<CFamFile> yearBefore = CFamFile::Load(family.GetFileId(), g_TaxYear - 1);
  if (yearBefore.Error() == FlatError::kIo) return Failure(FlatError::kIo);
  const CFamMemAllData* before =
      yearBefore ? yearBefore->GetMemberById(member.GetClientNum()) : nullptr;
  // Stays empty when the file or the member is missing. The test below has to reject that, since
  // before is used after it without another check.
  const std::string_view previous = before ? before->GetRollForwardRec() : std::string_view();
  if (!IsWholeYearRec(previous) ||
      YearRecHeader::Read(previous).dataVersion < YearRecHeader::Read(own).dataVersion)
    return {};

  member.WriteRec(kRecYear, 0, std::string(previous));
  // The record's note values name these paragraphs.
  member.GetMemRecParaMgr(kRecPlanNotes, 0) = before->GetMemRecParaMgr(kRecPlanNotes, 0);
  const FlatError error = family.Commit();
  return error == FlatError::kNone ? RecordOutcome() : Failure(error);
}

}  // namespace kvw1z
