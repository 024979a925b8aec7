/*
 * Tests what a T5013 return must contain, through ChkT5013::CheckRequiredInfo, CheckCodeList20530
 * and CheckMultiJurisdiction. EachWith gives the cases of a table a shared base, so that only the
 * entries under test can bring findings. The base may already hold rows, and these count in the
 * row numbers expected.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013RequiredInfo, HasFewerRulesThanACorporation) {
  ExpectFindings(&ChkT5013::CheckRequiredInfo, {
    {"code 1 alone", 2024, {{20120, "1"}, {20080, "1"}},
     {{1017, kWarning2, At(20120)}, {857, kWarning6, At(20170)}, {859, kWarning6, At(20500)}}},
  });
  // The base holds one row of 20120, so the code 2 added here is row 2 and its missing 20020 is
  // reported there. In the 29115 case the second 29649 is reported, but the one under code 2 of
  // 29646 is not.
  ExpectFindings(&ChkT5013::CheckRequiredInfo, EachWith({{20120, "9"}, {20170, "1"}, {20500, "1"}}, {
    {"only Quebec needs a number", 2024, {New(20120, "2")}, {{856, kWarning2, At(20020, 2)}}},
    {"half a pair", 2017, {{27028, "x"}, {29343, "x"}, New(27028, "y")}, {{851, kError5, At(29343, 2)}}},
    {"in 2016", 2016, {{27028, "x"}}, {}},
    {"29115", 2025,
     {{29646, "1"}, {29649, "x"}, {29654, "x"}, {29115, "x"}, New(29649, "y"), {29659, "x"},
      New(29646, "2"), {29649, "z"}, {29654, "x"}},
     {{851, kError5, At(29115, 2)}}},
    {"29704 outside Quebec", 2025, {{24150, "15"}}, {}},
  }));
}

TEST(T5013RequiredInfo, QuebecAsksFor29704From2025) {
  // One finding serves several cases. The first case has two reasons to ask for 29704, yet expects
  // it once. Codes 7 and 8 of 20890 go with 29702 and code 9 with 29706; crossed over, they ask
  // for nothing.
  const Finding missing = {851, kWarning6, At(29704)};
  ExpectFindings(&ChkT5013::CheckRequiredInfo, EachWith({{20120, "2"}, {20020, "1"}, {20170, "1"}, {20500, "1"}}, {
    {"once", 2025, {{24150, "15"}, {20890, "7"}, {29702, "x"}}, {missing}},
    {"code 8", 2025, {{20890, "8"}, {29702, "x"}}, {missing}},
    {"code 9", 2025, {{20890, "9"}, {29706, "x"}}, {missing}},
    {"the wrong keywords", 2025, {{20890, "9"}, {29702, "x"}, New(20890, "1"), {29706, "x"}}, {}},
    {"given", 2025, {{24150, "15"}, {29704, "x"}}, {}},
    {"2024", 2024, {{24150, "15"}}, {}},
  }));
}

TEST(T5013RequiredInfo, SomePartyHasCode1) {
  // The two codes 1 of 25100 and 27350 count only when they share a row.
  ExpectFindings(&ChkT5013::CheckCodeList20530, {
    {"in 20530", 2024, {{20530, "1"}}, {}},
    {"in 25100 and 27350", 2024, {{25100, "1"}, {27350, "1"}}, {}},
    {"in different rows", 2024, {{20530, "3"}, {25100, "1"}, New(25100, "2"), {27350, "1"}},
     {{1187, kNotice3, At(20530)}}},
  });
}

TEST(T5013RequiredInfo, TwoKeywordsAllocateAndNoPercentageCounts) {
  // Row 3 has nothing but a percentage in 20160, which does not count as an allocation, so 892
  // stands there. Code 7 of 20500 lifts the rule, while 16 with 27424 does not.
  ExpectFindings(&ChkT5013::CheckMultiJurisdiction,
                 EachWith({{20120, "1"}, New(20120, "2"), {20135, "1"}, New(20120, "3"), {20160, "50"}}, {
    {"a corporation's exemptions", 2024, {{20500, "16"}, {27424, "1"}}, {{892, kError1, At(20120, 3)}}},
    {"code 7", 2024, {{20500, "7"}}, {}},
  }));
}
// clang-format on

}  // namespace
}  // namespace kvw1z
