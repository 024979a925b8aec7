/*
 * Tests ChkT5013::CheckCodes25100, which compares the codes of related parties with 23312 and with
 * the details in their rows.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013RelatedParties, Code1Of23312NeedsAPartyInQuebec) {
  // Two values of 23312 bring the same finding twice, at the same place. Code 3 of 25100 satisfies
  // the rule with 3 in 29173 but not with 2.
  ExpectFindings(&ChkT5013::CheckCodes25100, {
    {"once for each value", 2010, {{20120, "2"}, {23312, "1"}, New(23312, "1"), {25100, "3"}, {29173, "2"}},
     {{1191, kError1, At(25100)}, {1191, kError1, At(25100)}}},
    {"code 2", 2024, {{20120, "2"}, {23312, "1"}, {25100, "2"}}, {}},
    {"code 3 stands in", 2024, {{20120, "2"}, {23312, "1"}, {25100, "3"}, {29173, "3"}}, {}},
    {"elsewhere", 2024, {{20120, "3"}, {23312, "1"}}, {}},
  });
}

TEST(T5013RelatedParties, Code7Of27313NeedsItsDetail) {
  // Row 1 has its detail and row 2 lacks it. Row 3 passes because its first 27313 is 1; the 7 that
  // comes after it is not looked at.
  const std::vector<Sent> parties = {
      {20120, "2"}, {25100, "1"}, {27313, "7"}, {29333, "x"}, New(25100, "1"), {27313, "7"},
      New(25100, "1"), {27313, "1"}, New(27313, "7")};
  ExpectFindings(&ChkT5013::CheckCodes25100, {
    {"the first of each row", 2016, parties, {{851, kError5, At(29333, 2)}}},
    {"2015", 2015, parties, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
