// A trust's dates, against its return period and its first date, which is in 30040.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/shared/dates.h"
#include "checks/t3/chk_t3.h"

namespace kvw1z {
namespace {

// A date that cannot be moved counts as it stands.
int DayThreeYearsAfter(const KwDataItem& value) {
  const Date date = ParseDateText(value.value);
  return DateToDayNumber(AddThreeYears(date).value_or(date));
}

// The first date is not after the period. From 2016, code 35 of 30243 holds for three years only.
void CheckFirstDates(Chk& chk) {
  for (const KwDataItem& date : Values(30040)) {
    if (date.Day() > g_PeriodEnd) chk.PostNode(kWarning2, date, kMsgNotBeforePeriodEnd);
    if (g_TaxYear >= 2016 && Row(date).Code(30243) == 35 && DayThreeYearsAfter(date) < g_PeriodEnd)
      chk.PostNode(kError5, date, 1183);
  }
}

void CheckDatesAgainstPeriod(Chk& chk) {
  const ValueList firstDates = Values(30040);
  CheckDatesWithin(chk, kWarning2, {30009, 30142, 30121, 30343, 30146, 30561, 30342},
                   Between(g_PeriodStart, g_PeriodEnd), 1202);
  CheckDatesWithin(chk, kWarning2, {30120}, UpTo(g_PeriodEnd), kMsgNotBeforePeriodEnd);
  CheckDatesWithin(chk, kError1, {30512, 30070}, UpTo(g_PeriodEnd), kMsgNotBeforePeriodEnd);
  CheckPastDates(chk, kWarning2, 30244, firstDates.empty() ? 0 : firstDates.back().Day(), 1203);
  CheckDatesWithin(chk, kWarning2, {30512}, From(g_PeriodStart), 1154);
  CheckDatesWithin(chk, kWarning2, {30063}, From(g_PeriodEnd), kMsgBeforePeriodEnd);
}

// Under code 2 of 30069, the date of 30009 ends the period.
void CheckDates30009(Chk& chk) {
  for (const KwDataItem& head : ValuesWithCode(30069, 2))
    if (const KwDataItem* date = Row(head).First(30009); date && date->Day() != g_PeriodEnd)
      chk.PostNode(kWarning2, *date, 120);
}

bool MayEndYearOnAnyDay() {
  const auto allowsIt = [](const KwDataItem& value) { return IsOneOf(value.Code(), {2, 6}); };
  return KwHasCode(30243, {6, 35}) ||
         (KwExists(30069) && std::ranges::all_of(Values(30069), allowsIt));
}

// Most trusts end their year on 31 December.
void CheckCalendarYearEnd(Chk& chk) {
  if (!MayEndYearOnAnyDay() && g_PeriodEnd != DateToDayNumber({31, 12, g_TaxYear}))
    chk.PostKw(kWarning2, kw::TrustYearEnd, 1184);
}

}  // namespace

void ChkT3::CheckDates() {
  CheckYearEndInTaxYear(*this, kw::TrustYearEnd);
  CheckFirstDates(*this);
  CheckDatesAgainstPeriod(*this);
  if (g_TaxYear >= 2015) CheckPastDates(*this, kError1, 30005, KwDay(30040), 119);
  if (g_TaxYear >= 2015) CheckDates30009(*this);
  if (g_TaxYear >= 2016) CheckCalendarYearEnd(*this);
  CheckZeroDayOrMonth(*this, kWarning2, 204);
}

}  // namespace kvw1z
