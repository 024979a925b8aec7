/*
 * Tests the dates of a T5013 return through ChkT5013::CheckDates and CheckDates27486. Most cases
 * set the year end in 20010 first, because the other dates are judged against it.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013Dates, HaveTheirOwnListsAndMessages) {
  // Without 20010 the year is taken to end on 31 December: 31-12-2024 passes and the next day
  // brings 832, on top of 831 for the missing entry. The boundary cases lie one day off
  // 30-06-2024, one after it and one before. A single date can break two rules, as 20670 does with
  // 993 and 912.
  ExpectFindings(&ChkT5013::CheckDates, {
    {"no year end: 31 December", 2024, {{22240, "31-12-2024"}, {27306, "01-01-2025"}},
     {{831, kWarning2, At(20010)}, {832, kError1, At(27306)}}},
    {"a corporation's rules do not apply", 2024,
     {{20010, "30-06-2024"}, {20500, "11"}, {25100, "4"}, {20290, "01-01-2025"}, {20310, "01-01-2025"},
      {20470, "01-01-2025"}, {20370, "01-01-2025"}, {27008, "01-01-2020"}, {23312, "1"}, {23420, "11"}}, {}},
    {"around the period", 2024, {{20010, "30-06-2024"}, {20355, "01-07-2024"}, {27065, "29-06-2024"}},
     {{833, kWarning2, At(20355)}, {1134, kWarning2, At(27065)}}},
    {"history", 2024,
     {{20010, "30-06-2024"}, {27306, "01-01-2023"}, {21805, "2"}, {20670, "30-06-2022"}, {27008, "31-12-2022"}},
     {{993, kError1, At(20670)}, {912, kError1, At(20670)}, {1085, kError1, At(27008)}}},
    {"a code and a day 00", 1993, {{20010, "00-06-1993"}, {21050, "8"}, {"26114(3)", "1"}},
     {{848, kError1, At(26114)}, {204, kNotice3, At(20010)}}},
  });
}

TEST(T5013Dates, ThePeriodOf27486From2020) {
  ExpectFindings(&ChkT5013::CheckDates27486, {
    {"one date, and no rule for 28717", 2020, {{"27486(1)", "01-06-2020"}, {28717, "x"}}, {{1049, kNotice7, At(27486)}}},
    {"2019", 2019, {{"27486(1)", "01-06-2019"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
