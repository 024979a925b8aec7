#include "keywords/records/return_period.h"

#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "sdk/session/session.h"
#include "sdk/text/dates.h"

namespace kvw1z {
namespace {

// A corporation's year may last 53 weeks.
constexpr int kLongestT2Year = 371;

void SetT2PeriodDates() {
  g_PeriodEnd = KwDay(kw::YearEnd);
  g_PeriodStart = g_PeriodEnd - kLongestT2Year;
}

// Without a year end, the period is the calendar year. An impossible year end is its own start.
void SetTwelveMonthsUpTo(int yearEndKw) {
  const Date end =
      KwNumber(yearEndKw) != 0 ? ParseDateText(GetKwText(yearEndKw)) : Date{31, 12, g_TaxYear};
  g_PeriodEnd = DateToDayNumber(end);
  g_PeriodStart = DateToDayNumber(PeriodStartFromEnd(end).value_or(end));
}

// The twelve months up to the trust's year end, or fewer for a trust that began within them.
void SetT3PeriodDates() {
  SetTwelveMonthsUpTo(kw::TrustYearEnd);
  for (const int kwNo : {30040, 30512})
    for (const KwDataItem& date : Values(kwNo))
      if (const int day = date.Day(); day > g_PeriodStart && day < g_PeriodEnd) g_PeriodStart = day;
}

}  // namespace

void DeriveReturnPeriod() {
  if (g_ReturnType == RT_T2) SetT2PeriodDates();
  if (g_ReturnType == RT_T3) SetT3PeriodDates();
  if (g_ReturnType == RT_T5013) SetTwelveMonthsUpTo(kw::YearEnd);
}

}  // namespace kvw1z
