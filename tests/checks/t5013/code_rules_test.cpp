/*
 * Tests rules of a T5013 return that hang on a code or on the sign of an amount, calling a
 * different method of ChkT5013 for each table. Some cases mix entries that must be reported with
 * others that must not, so a rule that reaches too far fails as well.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013CodeRules, Codes20340) {
  // The return's own number is accepted beside code 1 and reported beside code 2. With a year end
  // of 30-06-2024, the date 15-06-2023 falls short of the previous end by 15 days and is refused.
  ExpectFindings(&ChkT5013::CheckCodes20340, {
    {"its own number counts beside code 2 only", 2024,
     {{20120, "1"}, {20030, "123456782RZ0001"}, {20340, "1"}, {20400, "123456782RZ0001"},
      New(20340, "2"), {27354, "123456782RZ0001"}},
     {{842, kWarning2, At(20340)}, {1177, kNotice3, At(27354, 2)}}},
    {"of the previous year, only the end counts", 2024,
     {{20010, "30-06-2024"}, {20080, "2"}, {21805, "2"}, {20670, "15-06-2023"}, {20675, "1"}},
     {{965, kWarning2, At(20670)}}},
  });
}

TEST(T5013CodeRules, RowsOf20170NeedNo20250) {
  ExpectFindings(&ChkT5013::CheckRows20170, {
    {"20240 alone", 2024, {{20170, "1"}, {20180, "a"}, {20200, "7"}, {20220, "K1A 0B1"}, {20240, "x"}},
     {{1054, kNotice7, At(20190)}}},
  });
}

TEST(T5013CodeRules, IncomeAmounts) {
  ExpectFindings(&ChkT5013::CheckCodes27062, {
    {"a caret passes", 2024, {{22050, "5^"}, {"27063(131)", "5"}, {"27062(64)", "500"}}, {{1133, kWarning2, At(27062)}}},
  });
  // Five negative amounts are sent and four are reported; 20662 may be negative.
  ExpectFindings(&ChkT5013::CheckNegativeAmounts, {
    {"all but 20662", 2024, {{22345, "-1"}, {20662, "-1"}, {"27063(1)", "-1"}, {"27062(1)", "-1"}, {"22065(1)", "-1"}},
     {{1051, kNotice7, At(22065)}, {1051, kNotice7, At(27062)}, {1051, kNotice7, At(27063)}, {1051, kNotice7, At(22345)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
