#include "sdk/text/dates.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/os/ascii.h"
#include "platform/os/clock.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr int kFirstYear = 1852;
constexpr int kDaysBeforeMonth[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool IsValid(Date date) {
  return date.day >= 1 && date.day <= 31 && date.month >= 1 && date.month <= 12 && date.year > 0;
}

// The text from its next number on.
std::string_view SkipNumber(std::string_view text) {
  text.remove_prefix(LeadingDigits(text).size());
  return {std::ranges::find_if(text, IsDigit), text.end()};
}

}  // namespace

int DaysInMonth(int month, int year) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

Date ParseDateText(std::string_view text) {
  const std::string_view month = SkipNumber(text);
  const std::string_view year = SkipNumber(month);
  return {ToInt(text), ToInt(month.substr(0, 20)), ToInt(year.substr(0, 4))};
}

int DateToDayNumber(Date date) {
  if (date.year < kFirstYear || date.month < 0 || date.month > 12) return 0;
  const int64_t years = date.year - kFirstYear;
  const int64_t dayOfYear = int64_t{date.day == 0 ? 1 : date.day} + kDaysBeforeMonth[date.month];
  const bool pastLeapDay = years % 4 != 0 || (dayOfYear >= 60 && date.month != 2);
  const int64_t number = 365 * years + years / 4 + dayOfYear + (pastLeapDay ? 1 : 0);
  // Leaves rules the room to add a period to any day number, or to subtract two of them.
  return static_cast<int>(std::clamp<int64_t>(number, INT_MIN / 4, INT_MAX / 4));
}

int DateTextToDayNumber(std::string_view text) { return DateToDayNumber(ParseDateText(text)); }

int TodayDayNumber() {
  const LocalTime now = LocalNow();
  return DateToDayNumber({now.day, now.month, now.year});
}

std::optional<Date> PeriodStartFromEnd(Date end) {
  if (!IsValid(end)) return std::nullopt;
  const int year = end.year - 1;
  if (end.day < DaysInMonth(end.month, year)) return Date{end.day + 1, end.month, year};
  return end.month == 12 ? Date{1, 1, end.year} : Date{1, end.month + 1, year};
}

std::optional<Date> AddThreeYears(Date date) {
  if (!IsValid(date)) return std::nullopt;
  const int year = date.year + 3;
  const bool endsMonth = date.day == DaysInMonth(date.month, date.year);
  return Date{endsMonth ? DaysInMonth(date.month, year) : date.day, date.month, year};
}

}  // namespace kvw1z
