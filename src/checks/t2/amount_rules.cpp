// Amounts that stay within their limits, and numbers that do not repeat.
#include <set>

#include "checks/base/vocabulary.h"
#include "checks/shared/income_amounts.h"
#include "checks/t2/chk_t2.h"
#include "checks/t2/withdrawn_codes.h"

namespace kvw1z {
namespace {

// From 2018, code 131 of 27063 rules out a '^' in the 22050 of its row.
void CheckCarets22050(Chk& chk) {
  if (g_TaxYear < 2018) return;
  for (const KwDataItem& total : Values(22050))
    if (total.value.find('^') != std::string::npos && Row(total).HasCode(27063, 131))
      chk.PostNode(kWarning2, total, 777);
}

bool IsLinkedFrom28365(const KwDataItem& value, int row) {
  const KwDataItem* owner = Instance(value).Owner();
  return owner && owner->KwNo() == 28365 && owner->row == row;
}

// Codes 1 and 2 of 28364 allow no negative 27352 under the 28365 of their row, unless the row has
// 28605. The search begins at the 27352 with the same row number, and needs one there.
void CheckSigns27352(Chk& chk) {
  const Selection negatives =
      Where(Values(27352), [](const KwDataItem& amount) { return amount.value.starts_with('-'); });
  for (const KwDataItem& head : ValuesWithCode(28364, {1, 2})) {
    if (Row(head).Has(28605) || !Row(head).Has(27352)) continue;
    for (const KwDataItem& amount : negatives)
      if (amount.row >= head.row && IsLinkedFrom28365(amount, head.row))
        chk.PostNode(kWarning2, amount, 113);
  }
}

// Codes 3 and 4 of 28340, in a row with 28573, need it to be 5 or more there and in all later rows.
void CheckMinimum28573(Chk& chk) {
  const Selection tooLow =
      Where(Values(28573), [](const KwDataItem& amount) { return amount.Number() < 5; });
  for (const KwDataItem& head : ValuesWithCode(28340, {3, 4})) {
    if (!Row(head).Has(28573)) continue;
    for (const KwDataItem& amount : tooLow)
      if (amount.row >= head.row) chk.PostNode(kNotice7, amount, 418);
  }
}

// The companions in a row of 27096 have at most six digits.
void CheckCompanions27096(Chk& chk) {
  for (const KwDataItem& head : Values(27096))
    for (const int kwNo : {27107, 27108, 27121, 27122})
      if (const KwDataItem* value = Row(head).First(kwNo);
          value && value->CompanionNumber() >= 1'000'000)
        chk.PostNode(kNotice7, *value, 127);
}

// The last linked 28629 with that code; null when there is none, or when it is -1, meaning none.
const KwDataItem* Last28629(const KwDataItem& owner, int code) {
  const Selection amounts = Instance(owner).ValuesWithCode(28629, code);
  return amounts.empty() || amounts.back().get().Amount() == -1 ? nullptr : &amounts.back().get();
}

void ReportFirstRepeat(Chk& chk, int kwNo, int message) {
  std::set<int> seen;
  for (const KwDataItem& value : Values(kwNo))
    if (!seen.insert(value.Number()).second) return chk.PostNode(kWarning2, value, message);
}

}  // namespace

void ChkT2::CheckCodes27062() {
  CheckWithinCode45Of27062(*this);
  for (const int kwNo : {27718, 27719}) RefuseCodeIn2006(*this, kwNo, 999);
  CheckCarets22050(*this);
}

void ChkT2::CheckRows27352() {
  ForbidNegativeAmounts(*this, {22065, 27062, 27063, 20662, 22345});
  if (g_TaxYear < 2014) return;
  if (g_TaxYear <= 2015) CheckSigns27352(*this);
  CheckMinimum28573(*this);
  CheckCompanions27096(*this);
}

// From 2015, the 28629 of code 1 does not exceed that of code 2.
void ChkT2::CheckRows27778() {
  if (g_TaxYear < 2015) return;
  for (const KwDataItem& owner : Values(27778)) {
    const KwDataItem* amount = Last28629(owner, 1);
    const KwDataItem* limit = Last28629(owner, 2);
    if (amount && limit && amount->Amount() > limit->Amount()) PostNode(kNotice3, *limit, 434);
  }
}

void ChkT2::CheckDuplicates28798() {
  ReportFirstRepeat(*this, 28798, 773);
  ReportFirstRepeat(*this, 28799, 774);
}

}  // namespace kvw1z
