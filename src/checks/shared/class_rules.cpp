/*
 * Applies a table of rules to the rows of asset classes. CheckClassRows makes one pass over the
 * linked sums, narrows the table to the tax year, and then runs on each class row the rules whose
 * classes include its code. The functions that take a ClassRow have the form in which a rule is
 * called; they keep no state between calls, so none depends on another having run. CheckCodes29647
 * is called on its own, with the head keyword and codes it is given.
 */
#include "checks/shared/class_rules.h"

#include <algorithm>

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

constexpr int kMsgOneAmountPerRow = 326;

// The 26762 of an asset does not exceed the 21090 of its class.
void CheckLinkedSums26762(Chk& chk) {
  for (const KwDataItem& amount : Values(26762)) {
    const std::optional<Row> classRow = Instance(amount).OwnerRow();
    // An amount without an owning row, or whose class has no 21090, has nothing to be compared
    // with and is passed over.
    if (classRow && classRow->Has(21090) && IsAbove(Row(amount).Sum(26762), classRow->Sum(21090)))
      chk.PostKwRow(kWarning2, 21090, classRow->No(), 843);
  }
}

// Only the first value's links count; a later value that owns one of the keywords does not help.
bool FirstValueOwns(const Row& row, int kwNo, std::initializer_list<int> linkedKws) {
  const KwDataItem* first = row.First(kwNo);
  return first && Instance(*first).HasAny(linkedKws);
}

bool IsFilled(const ClassRow& row) {
  const ClassLayout& layout = row.layout;
  // More things count as content in later years, so a row that is reported for 2017 may pass for
  // 2018 or 2022.
  return std::ranges::any_of(layout.contents, [&](int kwNo) { return row.Has(kwNo); }) ||
         (g_TaxYear >= 2018 && FirstValueOwns(row, layout.codedItem, {28877})) ||
         (g_TaxYear >= 2022 &&
          FirstValueOwns(row, layout.item, {layout.itemAmount, layout.otherItemAmount}));
}

bool AllowsOneAmountOnly(const ClassRow& row) {
  const int endYear = ParseDateText(GetKwText(kw::YearEnd)).year;
  // For these classes a year that ends in 2025 is free of the limit, while one that ends in 2024
  // or 2026 is not. Other classes, 60 excepted, have the limit only when tax year and end year are
  // both 2024.
  if (row.layout.oneAmountClasses.Contains(row.head.Code()))
    return g_TaxYear >= 2023 && IsOneOf(endYear, {2024, 2026});
  return row.head.Code() != 60 && g_TaxYear == 2024 && endYear == 2024;
}

void ForbidSecond(Chk& chk, const Selection& amounts) {
  // The post goes to the second amount, once, however many follow it.
  if (amounts.size() > 1) chk.PostNode(kWarning2, amounts[1], kMsgOneAmountPerRow);
}

Selection ItemAmounts(const ClassRow& row) {
  Selection amounts;
  for (const KwDataItem& item : row.Values(row.layout.item))
    if (const KwDataItem* amount = Instance(item).First(row.layout.itemAmount))
      amounts.emplace_back(*amount);
  return amounts;
}

}  // namespace

void CheckClassRows(Chk& chk, const ClassLayout& layout, std::span<const ClassRule> rules) {
  CheckLinkedSums26762(chk);
  const auto currentRules = InTaxYear(rules);
  for (const KwDataItem& head : Values(kw::AssetClass))
    for (const ClassRule& rule : currentRules)
      if (rule.classes.Contains(head.Code())) rule.check(chk, ClassRow(head, layout));
}

void CheckRowIsFilled(Chk& chk, const ClassRow& row) {
  if (!IsFilled(row)) chk.PostNode(kWarning2, row.head, 898);
}

void CheckCode26116(Chk& chk, const ClassRow& row) {
  // A period that starts on 22-02-1994 itself is not reported.
  if (row.Code(26116) == 1 && g_PeriodStart > DateTextToDayNumber("22-02-1994"))
    chk.PostKwRow(kWarning2, 26116, row.No(), 855);
}

void CheckPeriodOf21110(Chk& chk, const ClassRow& row) {
  if (row.Has(21110) && g_PeriodStart > DateTextToDayNumber("25-02-1992"))
    chk.Post(kWarning2, PosOf(21110, row.No(), row.head.subRow), 862);
}

void CheckPeriodOf21240(Chk& chk, const ClassRow& row) {
  if (row.Has(21240) && g_PeriodEnd > DateTextToDayNumber("31-12-1991"))
    chk.PostKwRow(kWarning2, 21240, row.No(), 875);
}

void CheckSum21270(Chk& chk, const ClassRow& row) {
  if (IsAbove(row.Sum(21270), row.Sum(21080))) chk.PostKwRow(kWarning2, 21080, row.No(), 863);
}

void CheckCompanionOf21080(Chk& chk, const ClassRow& row) {
  const int needed = IsOneOf(row.head.Code(), {51, 52}) ? 21063 : 21060;
  // An amount of exactly one cent does not yet need the companion keyword.
  if (IsAbove(row.Sum(21080), kCent)) chk.RequireInRow(kWarning2, row.head, needed, 877);
}

void CheckCompanionOf21063(Chk& chk, const ClassRow& row) {
  for (const KwDataItem& amount : InMainColumn(row.Values(21063)))
    if (amount.CompanionNumber() < 1) chk.PostNode(kWarning2, amount, 1009);
}

void CheckEarlyDate21130(Chk& chk, const ClassRow& row) {
  // Has comes first so that a row without the date is not taken for an early one.
  const bool isEarly = row.Has(21130) && row.Day(21130) <= DateTextToDayNumber("31-03-2000");
  if (!isEarly || !HasJurisdictionBit(1)) return;
  // Only the first 23312 is examined. When there is none the post goes to that keyword, otherwise
  // to 23440 in its row.
  const KwDataItem* first = KwFirstNode(23312);
  if (!first)
    chk.PostKw(kWarning2, 23312, 1029);
  else if (!Row(*first).HasCode(23440, 25))
    chk.PostKwRow(kWarning2, 23440, first->row, 1029);
}

void CheckOneAmountPerRow(Chk& chk, const ClassRow& row) {
  if (!AllowsOneAmountOnly(row)) return;
  const Selection firsts = InMainColumn(row.Values(row.layout.firstAmount));
  const Selection seconds = InMainColumn(row.Values(row.layout.secondAmount));
  ForbidSecond(chk, firsts);
  ForbidSecond(chk, seconds);
  // One amount of each kind makes two in the row. With two of the same kind ForbidSecond has
  // already posted, so this case is left to exactly one and one.
  if (firsts.size() == 1 && seconds.size() == 1)
    chk.PostKwRow(kWarning2, row.layout.secondAmount, row.No(), kMsgOneAmountPerRow);
  if (row.head.Code() == row.layout.itemClass) ForbidSecond(chk, ItemAmounts(row));
}

void CheckCodes29647(Chk& chk, int headKw, const Codes& headCodes) {
  if (g_TaxYear < 2025) return;
  for (const KwDataItem& head : ValuesWithCode(headKw, headCodes)) {
    // The two codes are tested independently, so a row that holds both 2 and 3 needs both 29442
    // and 29889.
    if (Row(head).HasCode(29647, 2)) chk.RequireBeside(kError5, head, 29442);
    if (Row(head).HasCode(29647, 3)) chk.RequireBeside(kError5, head, 29889);
  }
}

}  // namespace kvw1z
