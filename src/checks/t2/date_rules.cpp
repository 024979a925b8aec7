// A corporation's dates, against its return period, fixed cut-offs and each other.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/shared/business_dates.h"
#include "checks/shared/dates.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// With code 11 of 20500, a partner of a partnership ends its year on 31 December.
void CheckCalendarYearEnd(Chk& chk) {
  const Date end = ParseDateText(GetKwText(kw::YearEnd));
  if (KwHasCode(20500, 11) && KwHasCode(25100, 4) && (end.day != 31 || end.month != 12))
    chk.PostKw(kNotice3, kw::YearEnd, 239);
}

// Under code 2 of 20340, no date of 20354 lies after the period.
void CheckDates20354(Chk& chk) {
  for (const KwDataItem& head : ValuesWithCode(20340, 2))
    for (const KwDataItem& date : Row(head).Values(20354))
      if (date.Day() > g_PeriodEnd) chk.PostNode(kWarning2, date, kMsgAfterPeriodEnd);
}

void CheckDatesAgainstPeriod(Chk& chk) {
  CheckDatesWithin(chk, kError1, {21130, 22240, 20290, 20310, 20320}, UpTo(g_PeriodEnd),
                   kMsgAfterPeriodEnd);
  CheckDates20354(chk);
  CheckDatesInLast53Weeks(chk, {26766, 22250, 20470, 20355});
  CheckDatesWithin(chk, kWarning2, {20630, 26300, 27065}, From(g_PeriodEnd), kMsgBeforePeriodEnd);
}

// Dates of the past precede the end of the period, and two of them not those of 20290 and 20310.
void CheckHistory(Chk& chk) {
  const int firstDay = std::max(KwDay(20290), KwDay(20310));
  CheckEarlierYearsFollowOn(chk, 860);
  CheckPastDates(chk, kError1, kw::EarlierYearEnd, firstDay, 894);
  CheckDatesWithin(chk, kError1, {20370}, Before(g_PeriodEnd), kMsgNotBeforePeriodEnd);
  CheckPastDates(chk, kError1, 27008, firstDay, 1085);
}

// Code 11 of 23420 ended on 19 May 1993.
void CheckCode11Expired(Chk& chk) {
  if (g_PeriodEnd <= DateToDayNumber({19, 5, 1993})) return;
  for (const KwDataItem& value : ValuesWithCode(23420, 11)) chk.PostNode(kError1, value, 888);
}

// Some dates lie after 1972, or after 1997.
void CheckEarliestDates(Chk& chk) {
  CheckDatesWithin(chk, kWarning2, {26462}, From(DateToDayNumber({1, 1, 1973})), 324, "31/12/1972");
  CheckDatesWithin(chk, kWarning2, {27371, 27372}, From(DateToDayNumber({1, 1, 1998})), 324,
                   "31/12/1997");
}

bool HasOneToSevenDigits(std::string_view text) {
  return !text.empty() && text.size() <= 7 && IsAllDigits(text);
}

}  // namespace

void ChkT2::CheckDates() {
  CheckYearEndInTaxYear(*this, kw::YearEnd);
  if (g_TaxYear >= 2018) CheckCalendarYearEnd(*this);
  CheckDatesAgainstPeriod(*this);
  CheckClassCodesInForce(*this);
  CheckHistory(*this);
  CheckCode11Expired(*this);
  CheckZeroDayOrMonth(*this, kNotice3, 204);
  CheckRowPeriods(*this, {.startKw = 27442,
                          .endKw = 27449,
                          .reversedType = kWarning2,
                          .reversedMessage = 1048,
                          .tooLongType = kWarning2});
  CheckRowPeriods(*this, {.startKw = 28490, .endKw = 28491});
  if (g_TaxYear >= 2023) CheckEarliestDates(*this);
}

// Under code 2 of 21460, the date of 21461 is not after a cut-off, which moved in 2016.
void ChkT2::CheckDateCutoff21461() {
  const bool isMoved = g_TaxYear >= 2016;
  const int cutoff = DateToDayNumber(isMoved ? Date{31, 3, 2014} : Date{29, 3, 2004});
  for (const KwDataItem& head : ValuesWithCode(21460, 2))
    if (const KwDataItem* date = Row(head).First(21461); date && date->Day() > cutoff)
      PostNode(kWarning2, *date, isMoved ? 1182 : 1131);
}

void ChkT2::CheckDates27486() {
  if (g_TaxYear < 2020) return;
  CheckEach(kNotice7, 28717, 655, HasOneToSevenDigits);
  CheckPeriod27486(*this);
}

}  // namespace kvw1z
