// Amounts, percentages and linked details of which a trust has the like.
#include "checks/shared/linked_details.h"

#include "checks/shared/percentages.h"
#include "checks/shared/rows_12002.h"
#include "checks/t1/chk_t1.h"

namespace kvw1z {
namespace {

constexpr Field kSoleAmounts[] = {{13576, 745}, {16555, 796}};
constexpr DetailRules kRules = {.soleAmounts = kSoleAmounts};
constexpr size_t kMaxValuesOf13759 = 299;

// A row of 13579 needs 13759. The finding names no sub-row.
void Require13759(Chk& chk) {
  const KwDataItem* value = FindRowMissingIn13759();
  if (!value || Values(13759).size() > kMaxValuesOf13759) return;
  KwPos pos = *value;
  pos.subRow = 0;
  chk.PostKwAtNode(kWarning2, 13759, pos, 746);
}

// The days of 12543 fit between the date of 12542 and the end of the year.
void CheckDays12543(Chk& chk) {
  const KwDataItem* days = KwFirstNode(12543);
  const int daysLeft = DateToDayNumber({31, 12, g_TaxYear}) - KwDay(12542) + 1;
  if (days && KwExists(12542) && days->Number() > daysLeft) chk.PostNode(kWarning2, *days, 924);
}

// A percentage is given in 12549, or follows from 12548 and 12547; when both, they agree.
void CheckPercent12549(Chk& chk) {
  const PercentageFaults faults =
      JudgePercentage({.base = 12547, .share = 12548, .percent = 12549});
  if (faults.exceedsBase) chk.PostNode(kWarning2, *KwFirstNode(12548), 927);
  if (faults.disagrees) chk.PostNode(kWarning2, *KwFirstNode(12549), 926);
  if (faults.isMissing) chk.PostKw(kWarning2, 12549, 925);
}

}  // namespace

void ChkT1::CheckRows13579() {
  CheckRowsMatch(kWarning2, 13759, 13579, 747);
  Require13759(*this);
  CheckDetailsOf13572(*this, kRules);
  CheckDetailsOf13607(*this, kRules);
  CheckDetailsOf13768(*this);
}

void ChkT1::CheckRows13428() {
  CheckAmounts13428(*this, kError1);
  if (!KwExists(12540)) return;
  CheckDays12543(*this);
  CheckPercent12549(*this);
}

void ChkT1::CheckRows12302() { CheckFullRows12302(*this, 12301); }

}  // namespace kvw1z
