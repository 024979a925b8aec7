#include "platform/kvwflat/sum_rec.h"

#include "platform/kvwflat/record_headers.h"
#include "platform/kvwflat/status_bits.h"

namespace kvw1z {
namespace {

constexpr int kLastSummaryCode = 16;
constexpr int kMemberHasErrorsBit = 2;
constexpr int kYearHasErrorsBit = 0;

}  // namespace

std::optional<SumRec> GetSumRec(const CFamMemAllData& member) {
  if (member.GetPermRec().size() < kPermHeaderSize) return std::nullopt;
  const PermRecHeader header = PermRecHeader::Read(member.GetPermRec());
  return SumRec{.memberStatus = header.status,
                .yearStatus = YearRecHeader::Read(member.GetRec(kRecYear, 0)).status,
                .summaryCode = header.SummaryCode(),
                .summaryYear = header.SummaryYear()};
}

bool IsInactive(const SumRec& summary, ReturnType type, int year) {
  const int code = summary.summaryCode;
  if (code == 1 || (code == 12 && type == RT_T3)) return summary.summaryYear < year;
  return code != 0 && code <= kLastSummaryCode;
}

// The member's own word follows the plan that was saved last, so the return's word comes first.
bool statbitsIsOkForProcess(const SumRec& summary) {
  if (summary.yearStatus != 0) return !GetStatusBit(kYearHasErrorsBit, summary.yearStatus);
  return !GetStatusBit(kMemberHasErrorsBit, summary.memberStatus);
}

}  // namespace kvw1z
