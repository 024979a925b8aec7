/*
 * Tests dates against the tax year, the return period, a range of days or the other dates of their
 * row, and posts those that fail. Tests of order and length work on serial day numbers, while the
 * test for a missing day or month reads the text as dd-mm. The tax year and the period end are
 * session-wide values that must be set before these checks run.
 */
#include "checks/shared/dates.h"

#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"

namespace kvw1z {
namespace {

bool NeedsFullDate(int kwIndex) {
  return IsOneOf(GetKeywordDisplayType(kwIndex), {kTypeDate, kTypeDate17, kTypeDate19}) &&
         !AttrOf(kwIndex).Has(kFlagKeepsResults);
}

bool HasDayAndMonth(std::string_view date) {
  return Slice(date, 0, 2) != "00" && Slice(date, 3, 2) != "00";
}

}  // namespace

void CheckYearEndInTaxYear(Chk& chk, int yearEndKw) {
  if (ParseDateText(GetKwText(yearEndKw)).year % 100 != g_TaxYear % 100)
    chk.PostKw(kWarning2, yearEndKw, 831);
}

void CheckDatesWithin(Chk& chk, ChkPostType type, std::initializer_list<int> kwNos, Interval days,
                      int message, std::string_view text) {
  // A value that yields no day is passed over here.
  for (const int kwNo : kwNos)
    for (const KwDataItem& date : Values(kwNo))
      if (const std::optional<int> day = DayByDateSource(date); day && !days.Contains(*day))
        chk.PostNode(type, date, message, text);
}

void CheckPastDates(Chk& chk, ChkPostType type, int kwNo, int firstDay, int tooEarlyMessage) {
  for (const KwDataItem& date : Values(kwNo)) {
    // A date on the last day of the period is already too late.
    if (date.Day() >= g_PeriodEnd) chk.PostNode(type, date, kMsgNotBeforePeriodEnd);
    if (firstDay != 0 && date.Day() < firstDay) chk.PostNode(type, date, tooEarlyMessage);
  }
}

void CheckRowPeriods(Chk& chk, const RowPeriod& period) {
  for (const KwDataItem& end : Values(period.endKw)) {
    for (const KwDataItem& start : Row(end).Values(period.startKw)) {
      // An end on day 1371 with a start on day 1000 gives 371 and passes; day 1372 is too long. An
      // end is compared with every start in its row, so it can draw several findings.
      const int length = end.Day() - start.Day();
      if (length < 0) chk.PostNode(period.reversedType, end, period.reversedMessage);
      if (length > kDaysIn53Weeks) chk.PostNode(period.tooLongType, end, 1137);
    }
  }
}

void CheckZeroDayOrMonth(Chk& chk, ChkPostType typeBefore2018, int message,
                         const Codes& exemptKwNos) {
  const ChkPostType type = g_TaxYear >= 2018 ? kError1 : typeBefore2018;
  for (int kwIndex = 0; kwIndex < KwCount(); ++kwIndex) {
    const int kwNo = AttrOf(kwIndex).kwNo;
    if (NeedsFullDate(kwIndex) && !exemptKwNos.Contains(kwNo))
      chk.CheckEach(type, kwNo, message, HasDayAndMonth);
  }
}

}  // namespace kvw1z
