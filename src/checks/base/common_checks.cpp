// Rules that the runs of several return types call, or that rules call with their own keywords.
#include "checks/base/validators.h"
#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/value_table.h"
#include "platform/kvwutil/kvwutil.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxRowsToMatch = 300;
// The limit lies a hundredth above 100, which leaves room for a sum that rounding carries slightly
// past it.
constexpr double kPercentLimit = 100.01;
constexpr int kMsgOver100Percent = 414;

// B must be in the dictionary and have no more than 300 values. Once KwExists holds for B, both
// keywords must also belong to the same table group, because the match goes by row number.
bool CanMatchRows(int kwA, int kwB) {
  const int indexB = FindKeywordIndex(kwB);
  if (indexB <= 0 || Values(kwB).size() > kMaxRowsToMatch) return false;
  const KwAttr& a = AttrOf(FindKeywordIndex(kwA));
  return !KwExists(kwB) || (a.InGroup() && a.GroupId() == AttrOf(indexB).GroupId());
}

// The text in which the keyword's values hold a date; null when they hold none.
const std::string KwDataItem::*DateTextOf(int kwIndex) {
  // The display type is tried first, so a keyword that shows a date is read from value even if its
  // data type is a date as well. The companion text serves only those that show something else.
  if (IsOneOf(GetKeywordDisplayType(kwIndex), {kTypeDate, kTypeDate17})) return &KwDataItem::value;
  if (IsOneOf(GetKeywordDataType(kwIndex), {kTypeDate, kTypeDate17, kTypeMonthDate}))
    return &KwDataItem::companion;
  return nullptr;
}

}  // namespace

// Null has two meanings: no row of A lacks an applicable B, or the two keywords could not be
// compared at all.
const KwDataItem* FindUnmatchedRow(int kwA, int kwB) {
  if (!CanMatchRows(kwA, kwB)) return nullptr;
  for (const KwDataItem& a : Values(kwA))
    if (!Row(a).Has(kwB) && PosIsApplicable(PosOf(kwB, a.row))) return &a;
  return nullptr;
}

bool Chk::CheckRowsMatch(ChkPostType type, int kwA, int kwB, int message) {
  const KwDataItem* unmatched = FindUnmatchedRow(kwA, kwB);
  if (unmatched) PostKwRow(type, kwB, unmatched->row, message);
  return unmatched != nullptr;
}

void Chk::CheckRequiredKw(int kwNo, int message) {
  const int kwIndex = FindKeywordIndex(kwNo);
  if (!KwIsAvailable(kwIndex) || !AttrOf(kwIndex).InGroup()) return;
  // The loop goes over the values of the group's head, so a row without a head value is not tested
  // here. A head whose code is 0 rules nothing out, and its row needs the keyword.
  for (const KwDataItem& head : ValuesOfIndex(GetGroupFirstIndex(kwIndex)))
    if (head.Code() == 0 || OptionRequiresCode(kwIndex, head.Code()))
      RequireInRow(kWarning2, head, kwNo, message);
}

void Chk::CheckDatesAgainstRef(Interval years, std::initializer_list<int> kwNos, int message) {
  for (const int kwNo : kwNos) {
    const auto dateText = DateTextOf(FindKeywordIndex(kwNo));
    if (!dateText) continue;
    // A date counts as blank by its value text, even when the year is parsed from the companion.
    for (const KwDataItem& date : Values(kwNo))
      if (!date.value.empty() && !years.Contains(ParseDateText(date.*dateText).year))
        PostNode(kWarning2, date, message);
  }
}

void Chk::CheckPercentRows12521() {
  for (const Row& row : RowsOf(12521))
    if (IsAbove(row.Sum(12521), kPercentLimit))
      PostKwRow(kWarning2, 12521, row.No(), kMsgOver100Percent);
}

void Chk::CheckPercent16896() {
  // The dereference relies on the sum: a total above the limit needs at least one value.
  if (IsAbove(KwSum(16896), kPercentLimit))
    PostNode(kError5, *KwFirstNode(16896), kMsgOver100Percent);
}

bool Chk::CheckKw14431And1002() {
  // The code that lets a return pass is 9 in a T3 return and 11 in the others.
  const int passingCode = g_ReturnType == RT_T3 ? 9 : 11;
  const bool holds = (KwHasValue(14431) && !KwHasCode(14431, passingCode)) || KwHasValue(1002);
  // One finding covers both causes, and 14431 takes it whenever it has a value.
  if (holds)
    PostKw(g_ReturnType == RT_T1 ? kWarning2 : kError1, KwHasValue(14431) ? 14431 : 1002, 982);
  return holds;
}

void Chk::CheckSetupIds() {
  if (g_TaxYear < 2019) return;
  // The three identifiers share one finding, so it does not tell which of them failed.
  if (!IsValidSetupId10Mod11(rwSetup(921)) || !IsValidSetupId7(rwSetup(10934)) ||
      !IsValidSetupId10Prefixed(rwSetup(910)))
    Post(kWarning2, PosOf(kw::Name, 0, 0), 129);
}

}  // namespace kvw1z
