/*
 * Tests the return in reduced form: what it may hold, and whether its totals agree. The first test
 * runs one set of entries through three years, the second one set of unequal totals through two.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2ReducedReturn, HoldsOnlyWhatIsInPlay) {
  // Of these entries 21990 and 28340 do not belong in a reduced return. 28573 does, and the empty
  // 27174 counts as not sent.
  const std::vector<Sent> values = {{20010, "31-12-2009"}, {21990, "5"}, {28340, "1"}, {28573, "9"}, {27640, "2"},
                                    Stored(At(27174), "")};
  // In 2006 the finding is about 27640 itself, and the other entries are not judged. They are from
  // 2009, the first year in which 27424 needs 27640 beside it.
  ExpectFindings(&ChkT2::CheckReducedMode, {
    {"2006", 2006, values, {{1114, kWarning6, At(27640)}}},
    {"2008", 2008, values, {}},
    {"2009", 2009, values, {{82, kWarning6, At(28340)}, {82, kWarning6, At(21990)}}},
    {"a full return", 2009, {{21990, "5"}}, {}},
    {"27424 alone", 2009, {{27424, "1"}}, {{83, kError1, At(27640)}}},
    {"27424 alone in 2008", 2008, {{27424, "1"}}, {}},
  });
}

TEST(T2ReducedReturn, TotalsAgreeFrom2016) {
  // 27455(19) holds 100 against 101 in 27477(1). The parameter sets 27439, which must be 1 for
  // 1047 to be given.
  const auto unequal = [](const char* codeOf27439) {
    return std::vector<Sent>{{27424, "2"}, {27439, codeOf27439}, {"27455(3)", "1"}, {"27455(19)", "100"},
                             {"27477(1)", "101"}, {"27477(5)", "7"}, {"27477(6)", "8"}};
  };
  // The second 27455 sent is the one with code 19, so the warning lies on the amount and not on
  // the entry before it.
  const Finding atValue = {1045, kWarning2, At(27455, 1, 2)};
  const Finding atHead = {1046, kWarning2, At(27424)};
  // 100.10 + 200.20 must come out as exactly 300.30, so amounts need decimal arithmetic here. A
  // mark on 27455 silences 1045, and no other finding takes its place.
  ExpectFindings(&ChkT2::CheckTotals27455, {
    {"2015", 2015, unequal("1"), {}},
    {"all three", 2016, unequal("1"), {atValue, atHead, {1047, kWarning2, At(27439)}}},
    {"27439 is not 1", 2016, unequal("2"), {atValue, atHead}},
    {"equal as decimals", 2016,
     {{27424, "2"}, {27439, "1"}, {"27455(21)", "100.10"}, New("27455(21)", "200.20"), {"27477(5)", "300.30"},
      {"28088(2)", "8"}, {"27477(6)", "8"}}, {}},
    {"a marked value has no fallback", 2016, {{27424, "2"}, {"27455(19)", "100"}, Marked(At(27455))}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
