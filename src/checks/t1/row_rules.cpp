// Small rules that tie a keyword to others of its row.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/shared/percentages.h"
#include "checks/t1/chk_t1.h"

namespace kvw1z {
namespace {

// The year may be written with two digits, or with four.
int YearsSince(int year) {
  const int shortTaxYear = g_TaxYear % 100;
  return (shortTaxYear < 80 ? shortTaxYear + 100 : shortTaxYear) - year % 1900;
}

}  // namespace

// Only one row may hold it.
void ChkT1::CheckKw12686() {
  const Selection values =
      Where(Values(12686), [](const KwDataItem& value) { return !value.value.empty(); });
  for (const KwDataItem& value : values)
    if (value.row != values.front().get().row) PostNode(kWarning2, value, 752);
}

// The year in 12060 lies at most ten years back under codes 3 and 4, and seven under the others.
void ChkT1::CheckCodes12058() {
  for (const KwDataItem& code : Values(12058)) {
    if (!Row(code).Has(12060)) continue;
    const int age = YearsSince(Row(code).Number(12060));
    if (IsOneOf(code.Number(), {3, 4}) && age > 10) PostKwRow(kWarning2, 12060, code.row, 675);
    if (IsOneOf(code.Number(), {1, 2, 5, 6}) && age > 7) PostKwRow(kWarning2, 12060, code.row, 674);
  }
}

// Code 3 needs a 12009 in its row.
void ChkT1::CheckKw17010() {
  for (const KwDataItem& value : ValuesWithCode(17010, 3))
    RequireInRow(kWarning2, value, 12009, 922);
}

// A percentage is given in 12948, or follows from 12604 and 12605; when both, they agree.
void ChkT1::CheckPercents12609() {
  const KwDataItem* head = KwFirstNode(12609);
  if (!head) return;
  const PercentageFaults faults =
      JudgePercentage({.base = 12605, .share = 12604, .percent = 12948});
  if (faults.exceedsBase) PostKwRow(kWarning2, 12604, head->row, 930);
  if (faults.disagrees) PostKwRow(kWarning2, 12948, head->row, 929);
  if (faults.isMissing) PostKwRow(kWarning2, 12948, head->row, 928);
}

// Before 1995, negative amounts under codes 1 to 3 need code 1 or 2 of 12022.
void ChkT1::CheckKw12021() {
  if (g_TaxYear >= 1995) return;
  for (const KwDataItem& code : Values(12021)) {
    const Row row(code);
    if (!IsOneOf(code.Number(), {1, 2, 3})) continue;
    if (!row.Has(12022) || IsOneOf(row.Number(12022), {1, 2})) continue;
    for (const int kwNo : {12016, 12017})
      if (IsAtLeast(-row.Sum(kwNo), kCent)) PostKwRow(kWarning2, kwNo, code.row, 677);
  }
}

// 12064 and 12065 are for years up to 1987, and 13300 needs a year at least two years back.
void ChkT1::CheckYearList12063() {
  for (const KwDataItem& year : Values(12063))
    for (const int kwNo : {12064, 12065})
      if (year.Number() > 1987 && IsAtLeast(Row(year).Sum(kwNo), kCent))
        PostKwRow(kWarning2, kwNo, year.row, 681);
  const auto isOlder = [](const KwDataItem& year) { return year.Number() <= g_TaxYear - 2; };
  if (KwHasValue(13300) && std::ranges::none_of(Values(12063), isOlder))
    PostKw(kWarning2, 13300, 186);
}

// 12157 and 12158 need 13718.
void ChkT1::CheckKw13718() {
  if (!KwHasValue(13718) && (KwHasValue(12157) || KwHasValue(12158))) PostKw(kWarning2, 13718, 663);
}

// Code 7 needs the same code in 13185.
void ChkT1::CheckKw12488() {
  for (const KwDataItem& value : ValuesWithCode(12488, 7))
    if (!Row(value).HasCode(13185, 7)) PostKwRow(kWarning6, 13185, value.row, 970);
}

}  // namespace kvw1z
