/*
 * Feeds small sets of dated entries to the date checks and states the findings that must come
 * back, with values on both sides of a limit where there is one. A case holds a name, a tax year,
 * the entries and the expected findings; an empty last list means that the entries must pass.
 * Dates are written day, month, year. The tax year matters as much as the entries, since several
 * rules start, end or change severity with it.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T1Dates, LieInTheirYears) {
  // Both ends of the tax year belong to it. Code 5 in 14551 moves the year expected of 12101 one
  // forward: for 2024 a date in 2025 then passes, and one in 2024 brings 101.
  ExpectFindings(&ChkT1::CheckStatusChangeDates, {
    {"all in the tax year", 2024,
     {{12164, "31-12-2024"}, {12899, "01-01-2024"}, {12216, "01-01-2024"}, {108, "31-12-2024"}}, {}},
    {"all outside", 2024, {{12164, "01-01-2025"}, {12899, "31-12-2023"}, {12216, "31-12-2023"}, {108, "01-01-2025"}},
     {{935, kWarning2, At(12164)}, {933, kWarning2, At(12899)}, {934, kWarning2, At(12216)},
      {935, kWarning2, At(108)}}},
    {"change of next year", 2024, {{12100, "4"}, {12101, "01-02-2025"}}, {{933, kWarning2, At(12101)}}},
    {"with code 5", 2024, {{12100, "4"}, {12101, "01-02-2025"}, {14551, "5"}}, {}},
    {"code 5, this year", 2024, {{12100, "4"}, {12101, "01-02-2024"}, {14551, "5"}}, {{101, kWarning2, At(12101)}}},
  });
}

std::vector<Sent> Period(const char* start, const char* end) {
  return {{12742, "1"}, {13635, "Kim"}, {13622, start}, {13621, end}};
}

// The length is the end minus the start: 01-01-2023 to 07-01-2024 is 365 + 6 = 371 days, or 53 x
// 7, and passes, while one day more brings 188. A missing start matters with code 1 of 12742, not
// with code 2. A date in 13623 that precedes the start is reported at 13622.
TEST(T1Dates, APeriodHasAStartAndAtMost53Weeks) {
  ExpectFindings(&ChkT1::CheckStatusChangeDates, {
    {"no start", 2024, {{12742, "1"}, {13635, "Kim"}}, {{952, kWarning2, At(12742)}}},
    {"another code", 2024, {{12742, "2"}, {13635, "Kim"}}, {}},
    {"371 days", 2024, Period("01-01-2023", "07-01-2024"), {}},
    {"372 days", 2024, Period("01-01-2023", "08-01-2024"), {{188, kWarning2, At(13621)}}},
    {"backwards", 2024, Period("02-01-2024", "01-01-2024"), {{951, kError1, At(13621)}}},
    {"13623 before the start", 2024,
     {{12742, "1"}, {13635, "Kim"}, {13622, "02-01-2024"}, {13623, "5 01-01-2024"}},
     {{187, kWarning2, At(13622)}}},
  });
}

// From 2017 to 2018 the message stays 962 and its severity rises from warning to error. 12114 may
// hold zeros for both parts.
TEST(T1Dates, ADayOrMonthOf00IsAnErrorFrom2018) {
  ExpectFindings(&ChkT1::CheckStatusChangeDates, {
    {"day", 2018, {{12164, "00-05-2010"}}, {{962, kError1, At(12164)}}},
    {"month", 2017, {{12164, "05-00-2010"}}, {{962, kWarning2, At(12164)}}},
    {"exempt", 2018, {{12114, "00-00-2010"}}, {}},
  });
}

// Some limits are fixed days and others move with the tax year. For code 9 in 2024, 2015 is nine
// years back and passes, while 2014 is ten back and brings 998, although the two dates are one day
// apart. Code 11 shows that one date can bring two findings.
TEST(T1Dates, TheCodeOf12633DecidesTheDatesOf15942) {
  const auto row = [](const char* code, const char* date) { return std::vector<Sent>{{12633, code}, {15942, date}}; };
  const auto reported = [](int message) { return Finding{message, kWarning2, At(15942)}; };
  ExpectFindings(&ChkT1::CheckStatusChangeDates, {
    {"5, first day", 2016, row("5", "18-03-2007"), {}},
    {"5, too early", 2016, row("5", "17-03-2007"), {reported(117)}},
    {"6, too late", 2016, row("6", "01-01-2014"), {reported(117)}},
    {"6, from 2017", 2017, row("6", "01-01-2007"), {reported(998)}},
    {"10, too early", 2016, row("10", "31-12-2013"), {reported(118)}},
    {"10, from 2017", 2017, row("10", "31-12-2013"), {}},
    {"11, tax year", 2024, row("11", "01-01-2024"), {reported(122), reported(998)}},
    {"9, nine years", 2024, row("9", "01-01-2015"), {}},
    {"9, ten years", 2024, row("9", "31-12-2014"), {reported(998)}},
    {"14, four years", 2024, row("14", "01-01-2020"), {}},
    {"14, five years", 2024, row("14", "31-12-2019"), {reported(999)}},
  });
}

// The tenth anniversary itself still passes. Without 16024 there is nothing to count from, and
// 16025 is reported all the same, but not yet in 2014.
TEST(T1Dates, Keyword16025LiesWithinTenYears) {
  ExpectFindings(&ChkT1::CheckStatusChangeDates, {
    {"ten years", 2015, {{16024, "01-02-2010"}, {16025, "01-02-2020"}}, {}},
    {"and a day", 2015, {{16024, "01-02-2010"}, {16025, "02-02-2020"}}, {{123, kWarning2, At(16025)}}},
    {"no first date", 2015, {{16025, "02-02-2020"}}, {{123, kWarning2, At(16025)}}},
    {"2014", 2014, {{16025, "02-02-2020"}}, {}},
  });
}

// With code 1, a date of the tax year in 1023 brings 932 even though 1024 lies years back. Finding
// 442 stands at 13945, which has no entry in those cases.
TEST(T1Dates, TheCodeOf12174) {
  ExpectFindings(&ChkT1::CheckYears1023, {
    {"1023 counts too", 2024, {{1024, "01-01-2020"}, {1023, "01-01-2024"}, {12174, "1"}},
     {{932, kWarning2, At(12174)}, {442, kWarning2, At(13945)}}},
    {"5", 2024, {{1024, "01-01-2024"}, {12174, "5"}}, {{442, kWarning2, At(13945)}}},
    {"complete", 2024, {{1024, "01-01-2023"}, {12174, "1"}, {13945, "x"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
