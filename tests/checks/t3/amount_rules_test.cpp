/*
 * Covers the amounts and percentages checked by CheckRows30228, CheckRows30717, CheckRows30232 and
 * CheckRows30226. Each is tried at its limit and beyond it, and where an entry is absent the cases
 * show whether that counts as zero or as a fault.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T3Amounts, StayWithinTheirLimits) {
  // With code 19, 100 + 50 = 150 is more than 100 + 40 = 140. The equal case uses fractions
  // without an exact binary form, so rounding must not turn 300.30 into an excess.
  ExpectFindings(&ChkT3::CheckRows30228, {
    {"above", 2024, {{30113, "19"}, {30228, "100"}, New(30228, "50"), {30124, "100"}, {30229, "40"}},
     {{1204, kWarning2, At(30113)}}},
    {"equal", 2024, {{30113, "19"}, {30228, "300.30"}, {30124, "100.10"}, {30229, "200.20"}}, {}},
    {"other code", 2024, {{30113, "18"}, {30228, "100"}}, {}},
  });
  // A missing limit is not read as 0: a 30718 of 0 is reported although it would not exceed that.
  ExpectFindings(&ChkT3::CheckRows30717, {
    {"above", 2024, {{30717, "99"}, {30718, "100"}}, {{1199, kWarning2, At(30718)}}},
    {"equal", 2024, {{30717, "100"}, {30718, "100"}}, {}},
    {"no limit", 2024, {{30718, "0"}}, {{1199, kWarning2, At(30718)}}},
  });
}

TEST(T3Amounts, ATotalIsSplitIntoItsShares) {
  // 600 + 401 = 1001 misses the total of 1000. 500 placed wholly in 30235 adds up but is still
  // reported, because 30234 is absent.
  ExpectFindings(&ChkT3::CheckRows30232, {
    {"balanced", 2024, {{30232, "1"}, {30233, "1000"}, {30234, "600"}, {30235, "400"}}, {}},
    {"a dollar more", 2024, {{30232, "1"}, {30233, "1000"}, {30234, "600"}, {30235, "401"}},
     {{662, kWarning2, At(30234)}}},
    {"all in 30235", 2024, {{30232, "1"}, {30233, "500"}, {30235, "500"}}, {{666, kError1, At(30235)}}},
    {"no share", 2024, {{30232, "1"}, {30233, "500"}}, {{666, kError1, At(30233)}}},
  });
}

TEST(T3Amounts, EachAllocationHasAtMost100Percent) {
  // Each text holds a percentage and a code: 1 counts towards the first allocation, 2 towards the
  // second, 3 towards both.
  const auto allocated = [](const char* first, const char* second) -> std::vector<Sent> {
    return {{30138, "1"}, {30221, "1"}, {30226, first}, New(30138, "1"), {30221, "1"}, {30226, second}};
  };
  // 60 + 45 = 105 overfills the first allocation, so both rows get 1200. In "both", the second has
  // 1 + 101 = 102 and the first 101 from row 2 alone, so row 1 gets only 1201. A sum of 100.0001
  // is tolerated.
  ExpectFindings(&ChkT3::CheckRows30226, {
    {"the first", 2024, allocated("60 1", "45 3"), {{1200, kWarning2, At(30226)}, {1200, kWarning2, At(30226, 2)}}},
    {"both", 2024, allocated("1 2", "101 3"),
     {{1201, kWarning2, At(30226)}, {1200, kWarning2, At(30226, 2)}, {1201, kWarning2, At(30226, 2)}}},
    {"one each", 2024, allocated("60 1", "60 2"), {}},
    {"at the limit", 2024, allocated("60 3", "40.0001 3"), {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
