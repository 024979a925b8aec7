/*
 * Covers CheckDates, which judges 30003 first of all and then measures other dates against it and
 * against 30040. EachWith gives a group of cases the same 30003, so that the cases list only what
 * differs. Most dates are tested on the last day allowed and one day past it, which shows whether
 * the limit itself is included. Some rules also start in a certain year, and the year before is
 * then expected to pass.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T3Dates, MostYearsEndOn31December) {
  const Finding notDecember = {1184, kWarning2, At(30003)};
  // A missing 30003 and one with an impossible day get different findings.
  ExpectFindings(&ChkT3::CheckDates, {
    {"none", 2024, {}, {{831, kWarning2, At(30003)}}},
    {"day 00", 2015, {{30003, "00-06-2015"}}, {{204, kWarning2, At(30003)}}},
  });
  // A single 6 among the codes of 30243 is enough to allow June. In 30069 every code must suit: 2
  // and 6 together do, but a 1 beside the 2 brings the finding back. Under code 2, 30009 has to
  // match 30003, so a day earlier is reported.
  ExpectFindings(&ChkT3::CheckDates, EachWith({{30003, "30-06-2016"}}, {
    {"June", 2016, {}, {notDecember}},
    {"code 6 of 30243", 2016, {{30243, "1"}, New(30243, "6")}, {}},
    {"codes 2 and 6 of 30069", 2016, {{30069, "2"}, {30009, "30-06-2016"}, New(30069, "6")}, {}},
    {"and another", 2016, {{30069, "2"}, {30009, "29-06-2016"}, New(30069, "1")},
     {{120, kWarning2, At(30009)}, notDecember}},
  }));
}

TEST(T3Dates, AgainstThePeriod) {
  // 30244 and 30005 must lie before the last day, so 31 December already fails for them, while
  // 30120 and 30070 may fall on it. 30063 may not come before it. A 30040 of 1 June moves the
  // start, so 31 May is too early for 30121. A companion without a date fails too.
  ExpectFindings(&ChkT3::CheckDates, EachWith({{30003, "31-12-2024"}}, {
    {"at the limits", 2024,
     {{30121, "01-01-2024"}, {30343, "31-12-2024"}, {30120, "31-12-2024"}, {30070, "31-12-2024"},
      {30244, "30-12-2024"}, {30512, "01-01-2024"}, {30063, "31-12-2024"}, {30005, "30-12-2024"}}, {}},
    {"a day beyond", 2024,
     {{30121, "31-12-2023"}, {30343, "01-01-2025"}, {30120, "01-01-2025"}, {30070, "01-01-2025"},
      {30244, "31-12-2024"}, {30512, "31-12-2023"}, {30063, "30-12-2024"}, {30005, "31-12-2024"}},
     {{1202, kWarning2, At(30121)}, {1202, kWarning2, At(30343)}, {861, kWarning2, At(30120)},
      {861, kError1, At(30070)}, {861, kWarning2, At(30244)}, {1154, kWarning2, At(30512)},
      {1134, kWarning2, At(30063)}, {861, kError1, At(30005)}}},
    {"a first date shortens it", 2024, {{30243, "1"}, {30040, "01-06-2024"}, {30121, "31-05-2024"}},
     {{1202, kWarning2, At(30121)}}},
    {"a date in the companion", 2024, {Stored(At(30342), "1", "31-12-2024"), Stored(At(30342, 1, 2), "1")},
     {{1202, kWarning2, At(30342, 1, 2)}}},
  }));
}

TEST(T3Dates, AgainstTheFirstDate) {
  // Counted back from 31 December 2016, 31 December 2013 is just within three years and the day
  // before is not. In 2015, 30244 lies a day before the later 30040 and is reported, while 30005
  // may go back to the earlier one, 1 January 2005. In 2014 a 30005 before that date still passes.
  ExpectFindings(&ChkT3::CheckDates, {
    {"after the period", 2024, {{30003, "31-12-2024"}, {30243, "1"}, {30040, "01-01-2025"}},
     {{861, kWarning2, At(30040)}}},
    {"three years of code 35", 2016,
     {{30003, "31-12-2016"}, {30243, "35"}, {30040, "31-12-2013"}, New(30243, "35"), {30040, "30-12-2013"}},
     {{1183, kError5, At(30040, 2)}}},
    {"30244 goes by the last, 30005 by the first", 2015,
     {{30003, "31-12-2015"}, {30243, "35"}, {30040, "01-01-2005"}, New(30243, "1"), {30040, "01-01-2010"},
      {30244, "31-12-2009"}, {30005, "01-01-2005"}, New(30005, "31-12-2004")},
     {{1203, kWarning2, At(30244)}, {119, kError1, At(30005, 2)}}},
    {"2014", 2014, {{30003, "31-12-2014"}, {30243, "1"}, {30040, "01-01-2005"}, {30005, "31-12-2004"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
