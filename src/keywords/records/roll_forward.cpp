#include "keywords/records/roll_forward.h"

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/record_headers.h"
#include "platform/kvwflat/sum_rec.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kVersionNeverRolledForward = 1701;

bool IsNewYearRecord(std::string_view record) {
  const YearRecHeader header = YearRecHeader::Read(record);
  return header.status == 0 && header.dataVersion != kVersionNeverRolledForward &&
         !KwRecordBody(YearRecBody(record)).Has(kCtlNotNew);
}

bool FilesReturn(const CFamMemAllData& member) {
  const std::optional<SumRec> summary = GetSumRec(member);
  return summary && !IsInactive(*summary, g_ReturnType, g_TaxYear);
}

// Empty when there is none.
std::string RecordOfYearBefore(int fileId, int memberId) {
  const FlatResult<CFamFile> family = CFamFile::Load(fileId, g_TaxYear - 1);
  const CFamMemAllData* member = family ? family->GetMemberById(memberId) : nullptr;
  return member ? std::string(member->GetRollForwardRec()) : std::string();
}

}  // namespace

RecordOutcome RollForward(CFamFile& family, CFamMemAllData& member) {
  const std::string_view own = member.GetRec(kRecYear, 0);
  if (!IsNewYearRecord(own) || !FilesReturn(member)) return {};

  std::string previous = RecordOfYearBefore(family.GetFileId(), member.GetClientNum());
  if (!IsWholeYearRec(previous) ||
      YearRecHeader::Read(previous).dataVersion < YearRecHeader::Read(own).dataVersion)
    return {};

  member.WriteRec(kRecYear, 0, std::move(previous));
  if (const FlatError error = family.Commit(); error != FlatError::kNone)
    return {Format("Could not save the data rolled forward from %d (error %d)", g_TaxYear - 1,
                   static_cast<int>(error))};
  return {};
}

}  // namespace kvw1z
