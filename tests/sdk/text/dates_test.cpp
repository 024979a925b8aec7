/*
 * Checks the day numbers that date texts and dates turn into, and the date arithmetic for periods,
 * mostly around the end of February.
 */
#include "sdk/text/dates.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// Day 1 is 1 January 1852, so 29 February is 31 + 29 = 60. Zero day and month count as 1, a fifth
// year digit is ignored, and 0 means no usable date.
TEST(Dates, DayNumbersCountFrom1852) {
  const struct {
    const char* text;
    int day;
  } cases[] = {
      {"01-01-1852", 1},   {"29-02-1852", 60}, {"01-03-1852", 61}, {"01-01-1853", 367},
      {"1/3/1852", 61},    {"00-00-1852", 1},  {"31-12-1851", 0},  {"01-13-2024", 0},
      {"01-03-18529", 61}, {"   ", 0},         {"15-06", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTextToDayNumber(c.text), c.day) << c.text;
}

TEST(Dates, Year1900CountsAsALeapYear) {
  EXPECT_EQ(DateToDayNumber({1, 3, 1900}) - DateToDayNumber({28, 2, 1900}), 2);
}

// The year comes off first: 28-02-2025 goes to 28-02-2024 and then to the 29th. Adding the day
// first would give 1 March.
TEST(Dates, APeriodStartsTheDayAfterItsEndAYearEarlier) {
  EXPECT_EQ(PeriodStartFromEnd({31, 12, 2024}), (Date{1, 1, 2024}));
  EXPECT_EQ(PeriodStartFromEnd({28, 2, 2025}), (Date{29, 2, 2024}));
  EXPECT_EQ(PeriodStartFromEnd({30, 6, 2024}), (Date{1, 7, 2023}));
  EXPECT_EQ(PeriodStartFromEnd({32, 1, 2024}), std::nullopt);
}

TEST(Dates, ThreeYearsLaterKeepsTheEndOfAMonth) {
  EXPECT_EQ(AddThreeYears({28, 2, 2021}), (Date{29, 2, 2024}));
  EXPECT_EQ(AddThreeYears({29, 2, 2024}), (Date{28, 2, 2027}));
  EXPECT_EQ(AddThreeYears({28, 2, 2024}), (Date{28, 2, 2027}));
}

}  // namespace
}  // namespace kvw1z
