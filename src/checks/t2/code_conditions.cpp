// Codes that need, or rule out, something elsewhere in the return.
#include "checks/base/vocabulary.h"
#include "checks/shared/codes_20340.h"
#include "checks/shared/filing_rows.h"
#include "checks/shared/rows_20170.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// The previous year's 20675 is this year's 20080, unless 20340 has code 15. A change from 13 to 1
// is no change.
void CheckPreviousYear20675(Chk& chk) {
  const KwDataItem* year = FindPreviousYear();
  if (!year || !Row(*year).Has(20675) || KwHasCode(20340, 15)) return;
  const int before = Row(*year).Code(20675);
  const int now = KwCode(20080);
  if (before != now && !(before == 13 && now == 1)) chk.PostKwRow(kWarning2, 20675, year->row, 964);
}

// The first value with the first code, or else the first with the second.
const KwDataItem* FindEitherCode(int kwNo, int preferred, int other) {
  const KwDataItem* value = KwFindCode(kwNo, preferred);
  return value ? value : KwFindCode(kwNo, other);
}

// The value of 21609 that calls for the previous year's 20677. From 2015, codes 4 and 1 do so only
// when the federal row lacks code 1 of 20507.
const KwDataItem* FindCauseOf20677() {
  if (g_TaxYear < 2015) return FindEitherCode(21609, 1, 2);
  if (const KwDataItem* cause = KwFindCode(21609, 2)) return cause;
  const KwDataItem* federal = KwFindCode(kw::Jurisdiction, kFederal);
  if (!federal || Row(*federal).HasCode(20507, 1)) return nullptr;
  return FindEitherCode(21609, 4, 1);
}

// Without a row for the previous year, the cause itself is reported.
void RequirePreviousYear20677(Chk& chk, const KwDataItem& cause) {
  constexpr int kMessage = 1021;
  if (const KwDataItem* year = FindPreviousYear())
    chk.RequireBeside(kWarning2, *year, 20677, kMessage);
  else
    chk.PostNode(kWarning2, cause, kMessage);
}

// From 2000, an amount of 24350 has its companion.
void RequireCompanions24350(Chk& chk) {
  if (g_TaxYear < 2000) return;
  for (const KwDataItem& amount : InMainColumn(Values(24350)))
    if (amount.companion.empty()) chk.PostNode(kWarning2, amount, 1083);
}

// The first code 23 of 27540 needs 27544 or 27545.
void CheckCode23Of27540(Chk& chk) {
  const KwDataItem* head = KwFindCode(27540, 23);
  if (!head) return;
  if (const Instance details(*head); details.IsLinked() && !details.HasAny({27544, 27545}))
    chk.Post(kNotice7, details.PosOf(27544), 79);
}

}  // namespace

void ChkT2::CheckRows20170() { CheckTypedRows20170(*this, k20240Needs20250); }

void ChkT2::CheckCodes20340() {
  CheckExclusiveCodes20340(*this);
  CheckPreviousYear20675(*this);
  CheckPreviousYearEnd(*this);
  if (ValuesWithCode(20340, 1).size() == 1) PostKw(kNotice3, 20340, 1198);
  ForbidOwnBusinessNumber(*this, 1, 20400, 1197);
}

// Codes 1 and 2 of 20650 go with an amount of 21990, and that amount with them.
void ChkT2::CheckYear2000Rule() {
  if (g_TaxYear != 2000) return;
  const KwDataItem* cause = FindEitherCode(20650, 1, 2);
  if (cause && !KwHasValue(21990)) PostNode(kNotice3, *cause, 1103);
  if (!cause && KwHasValue(21990)) PostKw(kNotice3, 21990, 1102);
}

void ChkT2::CheckCodes21609() {
  if (const KwDataItem* cause = FindCauseOf20677()) RequirePreviousYear20677(*this, *cause);
  RequireCompanions24350(*this);
}

void ChkT2::CheckRows27540() {
  if (const KwDataItem* value = KwFindCode(27325, 2); value && g_TaxYear == 2005)
    PostNode(kWarning2, *value, 1147);
  CheckCode23Of27540(*this);
}

// A row of 26596 need not have 28822, but may not leave it empty.
void ChkT2::CheckRows26596() {
  for (const KwDataItem& head : Values(26596))
    if (const Row row(head); row.Has(28822) && row.Text(28822).empty())
      PostKwAtNode(kError5, 28822, head, kMsgRequired);
}

// From 2024, code 1 of 29078 rules out code 1 of 29080 in its row.
void ChkT2::CheckRows29078() {
  if (g_TaxYear < 2024) return;
  for (const KwDataItem& head : ValuesWithCode(29078, 1))
    if (Row(head).HasCode(29080, 1)) PostNode(kWarning2, head, 332);
}

}  // namespace kvw1z
