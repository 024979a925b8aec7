/*
 * Checks that totals stay within the incomes they come from, and that certain entries do not
 * appear without a partner. Limits are inclusive: a total equal to its income passes and the next
 * step up is reported. Findings about pairs sit at the absent keyword, not at the one that was
 * sent.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T1Totals, StayWithinTheirIncomes) {
  // 30.30 equals 10.10 + 20.20 only in decimal terms, a sum that binary floating point need not
  // hit exactly. With an income of 0, 195 is not given but 196 is. In the last row 13514 is 110 =
  // 101 + 9, one more than the 109 of column 0, so the amount in column 1 has to count.
  ExpectFindings(&ChkT1::CheckTotals, {
    {"12005 at its limit", 2024, {{12005, "30.30"}, {12721, "10.10"}, {12724, "20.20"}}, {}},
    {"a cent above", 2024, {{12005, "30.31"}, {12721, "10.10"}, {12724, "20.20"}}, {{453, kWarning2, At(12005)}}},
    {"outside Quebec", 2024, {{703, "5"}, {15079, "100"}, {13097, "101"}, {13909, "101"}},
     {{195, kWarning2, At(13097)}, {196, kWarning2, At(13909)}}},
    {"no income", 2024, {{703, "5"}, {15079, "0"}, {13097, "1"}, {13909, "1"}}, {{196, kWarning2, At(13909)}}},
    {"Quebec", 2024, {{703, "1"}, {15079, "100"}, {13514, "101"}}, {{751, kWarning2, At(13514)}}},
    {"its own income", 2024, {{703, "1"}, {15079, "100"}, {14232, "101"}, {13514, "101"}}, {}},
    {"column 1", 2024, {{703, "1"}, {15079, "100"}, {"15079:1", "101"}, New(15079, "9"), {13514, "110"}}, {}},
  });
}

TEST(T1Totals, Keyword13098IsComparedUntilARowHasNoLimit) {
  // Comparing stops at the first excess, so the equal excess in row 3 is not expected. It also
  // stops at a row without 13134, which is why the 6 against 5 in row 2 passes once row 1 has no
  // limit.
  ExpectFindings(&ChkT1::CheckKw13098, {
    {"first excess only", 2024,
     {{15079, "1"}, {13098, "5"}, {13134, "5"}, New(15079, "1"), {13098, "6"}, {13134, "5"},
      New(15079, "1"), {13098, "6"}, {13134, "5"}}, {{587, kWarning2, At(13098, 2)}}},
    {"no limit in row 1", 2024, {{15079, "1"}, {13098, "5"}, New(15079, "1"), {13098, "6"}, {13134, "5"}}, {}},
  });
}

TEST(T1Totals, KeywordsComeInPairs) {
  ExpectFindings(&ChkT1::CheckRequiredPairs, {
    {"all three", 2024, {{15079, "1"}, {13097, "1"}, {7007, "x"}, {12100, "1"}, {12655, "1"}},
     {{184, kError1, At(13099)}, {451, kError1, At(6001)}, {937, kWarning2, At(12101)}}},
  });
  // Five entries are sent and four findings come back, all numbered 676; 12058 stands alone
  // without one.
  ExpectFindings(&ChkT1::CheckExpectedPairs, {
    {"12058 needs none", 2024, {{12070, "1"}, {12058, "1"}, {12221, "1"}, {12021, "1"}, {12330, "1"}},
     {{676, kWarning2, At(12071)}, {676, kWarning2, At(12648)}, {676, kWarning2, At(12022)},
      {676, kWarning2, At(12331)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
