/*
 * Tests codes in the schedules of a T5013 return through ChkT5013::CheckCodes22780 and
 * CheckRows24150, with weight on which row an amount belongs to.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013ScheduleTables, CodesOf22780DifferFromThoseOfACorporation) {
  // The amounts 5 and 6 are sent after code 7 and so belong to it. Code 21 opens a second row that
  // has neither, hence both findings at row 2.
  ExpectFindings(&ChkT5013::CheckCodes22780, {
    {"no entries are asked for", 2024, {{26150, "1"}, {22780, "38"}, {26362, "A"}}, {}},
    {"amounts belong to their own row, whatever the classes hold", 2024,
     {{21050, "61"}, {29331, "A"}, {22930, "100"}, {22780, "7"}, {"22930(1)", "5"}, {"22930(3)", "6"}, New(22780, "21")},
     {{904, kError1, At(22930, 2)}, {903, kError1, At(22930, 2)}}},
    {"codes that may not be used", 2024, {{25100, "4"}, {27334, "3"}, {21050, "8"}, {"26112(99)", "1"}},
     {{1114, kError5, At(27334)}, {1114, kError5, At(26112)}}},
    {"code 2 of 26101 in every year", 2022, {{21050, "8"}, {26101, "2"}, {26115, "1"}}, {{1049, kNotice7, At(28114)}}},
  });
}

TEST(T5013ScheduleTables, Code2Of24170Needs24175) {
  // Code 10 needs 24175 beside 24170(2) and code 11 does not. When 24170(3) is sent first, the (2)
  // after it is ignored.
  ExpectFindings(&ChkT5013::CheckRows24150, {
    {"codes 11 and 10", 2024, {{24150, "11"}, {"24170(2)", "5"}, New(24150, "10"), {"24170(2)", "5"}},
     {{1192, kWarning2, At(24175, 2, 0)}}},
    {"only the first value counts", 2024, {{24150, "1"}, {"24170(3)", "5"}, {"24170(2)", "5"}}, {}},
    {"it is there", 2024, {{24150, "1"}, {"24170(2)", "5"}, {24175, "1"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
