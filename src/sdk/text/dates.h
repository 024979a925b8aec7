// Dates: texts of the form dd-mm-yyyy, and the serial day numbers by which rules compare them.
#pragma once

#include <optional>
#include <string_view>

namespace kvw1z {

struct Date {
  int day = 0;
  int month = 0;
  int year = 0;

  bool operator==(const Date&) const = default;
};

// By the Gregorian calendar; 31 for a month that does not exist.
int DaysInMonth(int month, int year);

// Any run of non-digits separates the numbers; a missing number is 0.
Date ParseDateText(std::string_view text);

// 1 January 1852 is day 1, and every fourth year is a leap year, 1900 too. Day 0 counts as day 1
// and month 0 as January. Earlier dates and impossible months give 0.
int DateToDayNumber(Date date);

// 0 for a blank text, which so comes before every real date.
int DateTextToDayNumber(std::string_view text);

// By the local clock.
int TodayDayNumber();

// The first day of the twelve months that close on `end`; nothing for an invalid date.
std::optional<Date> PeriodStartFromEnd(Date end);

// The last day of a month stays the last day of that month; nothing for an invalid date.
std::optional<Date> AddThreeYears(Date date);

}  // namespace kvw1z
