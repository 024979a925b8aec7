// A partnership's dates, against its return period and each other.
#include "checks/base/vocabulary.h"
#include "checks/shared/business_dates.h"
#include "checks/shared/dates.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {

void ChkT5013::CheckDates() {
  // The day in 27306 is the limit for both CheckPastDates calls below. It is itself among the
  // dates held against the end of the period.
  const int firstDay = KwDay(27306);
  CheckYearEndInTaxYear(*this, kw::YearEnd);
  CheckDatesWithin(*this, kError1, {21130, 22240, 27306}, UpTo(g_PeriodEnd), kMsgAfterPeriodEnd);
  CheckDatesInLast53Weeks(*this, {22250, 20355});
  CheckDatesWithin(*this, kWarning2, {20630, 27065}, From(g_PeriodEnd), kMsgBeforePeriodEnd);
  CheckClassCodesInForce(*this);
  CheckEarlierYearsFollowOn(*this, 993);
  CheckPastDates(*this, kError1, kw::EarlierYearEnd, firstDay, 912);
  CheckPastDates(*this, kError1, 27008, firstDay, 1085);
  // The same check posts only a notice here, where a trust gets a warning.
  CheckZeroDayOrMonth(*this, kNotice3, 204);
}

// Before 2020 this does nothing, so Run can call it for any year.
void ChkT5013::CheckDates27486() {
  if (g_TaxYear >= 2020) CheckPeriod27486(*this);
}

}  // namespace kvw1z
