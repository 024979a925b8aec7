/*
 * Runs CheckLineCodes23200 over T2 and T5013 returns with codes of 23210 in rows of 23200. An
 * expected place reads as keyword, row, then position in that row.
 */
#include "checks/shared/line_codes.h"

#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(LineCodes, SuitTheKindOfTheirRow) {
  const std::vector<Sent> kind1 = {{23200, "1"}, {"23210(107)", "5"}, New("23210(430)", "-5"), New("23210(410)", "5")};
  const std::vector<Sent> kind2 = {{23200, "2"}, {"23210(107)", "-5"}, New("23210(110)", "-5"), New("23210(111)", "5"),
                                   New("23210(109)", "-5")};
  // The same codes pass one year earlier: 2001 against 2002 for kind 1, and 1999 against 2000 for
  // kind 2.
  ExpectFindingsOf<ChkT2>(CheckLineCodes23200, {
    {"kind 1 in 2001", 2001, kind1, {}},
    {"kind 1 in 2002", 2002, kind1, {{1059, kError1, At(23210, 1, 2)}}},
    {"kind 2 in 1999", 1999, kind2, {}},
    {"kind 2 in 2000", 2000, kind2, {{1058, kError1, At(23210, 1, 1)}, {1059, kError1, At(23210, 1, 2)}}},
  });
}

TEST(LineCodes, StandOnceInARow) {
  // Code 120 stands at places 1, 3 and 4 with different amounts. Pair 1-3 marks place 3, while
  // pairs 1-4 and 2-4 of those entries both mark place 4, hence its two findings.
  ExpectFindingsOf<ChkT5013>(CheckLineCodes23200, {
    {"every pair", 2024, {{23200, "3"}, {23210, "120 5"}, New(23210, "121 6"), New(23210, "120 7"), New(23210, "120 8")},
     {{750, kError1, At(23210, 1, 3)}, {750, kError1, At(23210, 1, 4)}, {750, kError1, At(23210, 1, 4)}}},
    {"in two rows", 2024, {{23200, "3"}, {23210, "120 5"}, New(23200, "4"), {23210, "120 5"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
