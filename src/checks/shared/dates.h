// Rules for dates that several return types apply.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// No return period is longer.
inline constexpr int kDaysIn53Weeks = 371;

inline constexpr int kMsgAfterPeriodEnd = 832;
inline constexpr int kMsgNotBeforePeriodEnd = 861;
inline constexpr int kMsgBeforePeriodEnd = 1134;

// The last two digits of the year of that date are those of the tax year.
void CheckYearEndInTaxYear(Chk& chk, int yearEndKw);

// Each date of these keywords, in the value or in its companion, is one of the serial `days`.
void CheckDatesWithin(Chk& chk, ChkPostType type, std::initializer_list<int> kwNos, Interval days,
                      int message, std::string_view text = {});

// Each date lies before the end of the return period, and not before `firstDay` unless that is 0.
void CheckPastDates(Chk& chk, ChkPostType type, int kwNo, int firstDay, int tooEarlyMessage);

// The keywords of a period that stands in one row, and how a wrong end is reported.
struct RowPeriod {
  int startKw;
  int endKw;
  ChkPostType reversedType = kNotice7;
  int reversedMessage = 1136;
  ChkPostType tooLongType = kNotice3;
};

// Each end lies on or after every start of its row, and within 53 weeks of it.
void CheckRowPeriods(Chk& chk, const RowPeriod& period);

// No date in the return has 00 for its day or month, apart from those of the exempt keywords and of
// keywords that leave the results standing. From 2018 it is an error.
void CheckZeroDayOrMonth(Chk& chk, ChkPostType typeBefore2018, int message,
                         const Codes& exemptKwNos = {});

}  // namespace kvw1z
