// Rules for the dates of both a corporation and a partnership.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// Each date lies in the 53 weeks that close with the return period.
void CheckDatesInLast53Weeks(Chk& chk, std::initializer_list<int> kwNos);

// Some codes of 26113 and 26114 exist only from 3 December 1993, or from a year later.
void CheckClassCodesInForce(Chk& chk);

// Each earlier year ends within the 53 weeks before the end of the year that follows it. A year
// that is not given is taken to have 365 days.
void CheckEarlierYearsFollowOn(Chk& chk, int message);

// The first row of 27486 holds both ends of a period, and the date of code 1 is not the later one.
void CheckPeriod27486(Chk& chk);

}  // namespace kvw1z
