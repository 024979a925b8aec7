/*
 * Reports contradictory codes of 20340, a year end that moved since the previous year, and rows
 * that name the filer's own business number. The checks read the stored values and post what they
 * find through chk. The filer's number is taken from the federal jurisdiction rows.
 */
#include "checks/shared/codes_20340.h"

#include <set>

#include "checks/base/vocabulary.h"
#include "checks/shared/filing_rows.h"

namespace kvw1z {
namespace {

struct Exclusion {
  int code;
  Codes rivals;
};

// Each code is listed with the higher codes that rule it out. With 3, 5 and 6 present, 3 and 5 are
// reported and 6 is not.
constexpr Exclusion kExclusions[] = {{1, 2}, {3, {4, 5, 6}}, {4, {5, 6}}, {5, 6}};

// "dd-mm", with one text for both last days of February.
std::string_view DayAndMonth(std::string_view date) {
  // A year that ended on 29-02-2024 thus agrees with one that ended on 28-02-2023.
  return date.starts_with("29-02") ? "28-02" : date.substr(0, 5);
}

// With several federal numbers the first one counts; with none the text is empty.
std::string_view OwnBusinessNumber() {
  const Selection numbers = FederalBusinessNumbers();
  return numbers.empty() ? std::string_view() : numbers.front().get().value;
}

}  // namespace

const KwDataItem* FindPreviousYear() { return KwFindCode(kw::EarlierYear, 2); }

void CheckExclusiveCodes20340(Chk& chk) {
  std::set<int> excluded;
  for (const auto& [code, rivals] : kExclusions)
    if (KwHasCode(20340, rivals)) excluded.insert(code);
  for (const KwDataItem& value : Values(20340))
    if (excluded.contains(value.Code())) chk.PostNode(kWarning2, value, 842);
}

void CheckPreviousYearEnd(Chk& chk) {
  const KwDataItem* year = FindPreviousYear();
  if (!year || !KwExists(kw::YearEnd) || KwHasCode(20340, {Between(2, 9)})) return;
  const KwDataItem* end = Row(*year).First(kw::EarlierYearEnd);
  if (end && DayAndMonth(end->value) != DayAndMonth(GetKwText(kw::YearEnd)))
    chk.PostKwRow(kWarning2, kw::EarlierYearEnd, year->row, 965);
}

void ForbidOwnBusinessNumber(Chk& chk, int code, int kwNo, int message) {
  const std::string_view own = OwnBusinessNumber();
  for (const KwDataItem& head : ValuesWithCode(20340, code))
    if (const KwDataItem* number = Row(head).First(kwNo); number && number->value == own)
      chk.PostNode(kNotice3, *number, message);
}

}  // namespace kvw1z
