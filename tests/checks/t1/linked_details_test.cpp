/*
 * Tests rows whose entries depend on one another: a code in the head of a row decides which
 * amounts it may or must have. Most rules look at one instance at a time, so several cases place a
 * matching entry in another instance to show that it does not count. Limits are tested with the
 * last value that passes and the first that fails.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T1LinkedDetails, Keywords13579And13759ComeTogether) {
  // Sub-row 0 in the expected position stands for an entry that the instance lacks. Code 49 in the
  // first instance also silences the second, whose lone 13579(1) is reported in the case above.
  ExpectFindings(&ChkT1::CheckRows13579, {
    {"each alone", 2024, {{13572, "1"}, {13759, "1"}, New(13572, "1"), {"13579(1)", "1"}},
     {{747, kWarning2, At(13579)}, {746, kWarning2, At(13759, 2, 0)}}},
    {"code 49 ends the search", 2024, {{13572, "1"}, {"13579(49)", "1"}, New(13572, "1"), {"13579(1)", "1"}}, {}},
  });
}

// The head's code may come from 13607 as well as from 13572. An amount counts from one cent: with
// code 45, 0.01 in 13575 is reported beside 13576 and 0.009 is not.
TEST(T1LinkedDetails, TheHeadsCodeChoosesTheRules) {
  const std::vector<Sent> code13 = {{13572, "13"}, {13575, "0.02"}};
  const std::vector<Sent> code78 = {{13572, "78"}, {13583, "1"}, {16555, "1"}, {13932, "1 why"}};
  ExpectFindings(&ChkT1::CheckRows13579, {
    {"code 45", 2024, {{13607, "45"}, {13575, "0.01"}, {13576, "1"}, {16555, "1"}},
     {{745, kError1, At(13575)}, {957, kError1, At(16555)}, {796, kError1, At(13575)}}},
    {"in two instances", 2024, {{13572, "45"}, {13576, "1"}, New(13572, "45"), {13576, "1"}, {13575, "0.009"}}, {}},
    {"code 13 in 2004", 2004, code13, {{877, kWarning2, At(13584)}}},
    {"code 13 in 2005", 2005, code13, {}},
    {"any code", 2024, {{13572, "1"}, {13587, "1"}, {13588, "1"}}, {{958, kWarning2, At(13588)}}},
    {"code 78 in 2018", 2018, code78, {}},
    {"code 78 in 2019", 2019, code78, {{1141, kError5, At(16555)}, {1141, kError5, At(13583)}}},
    {"dates", 2024, {{13768, "1"}, {13427, "31-12-1971"}, New(13768, "1"), {13427, "01-01-1972"}}, {{399, kWarning2, At(13768, 2)}}},
  });
}

// Both findings stand at the code, not at the amount. 16558 satisfies code 44 but not 57, so the
// same entry leads to 572 in one case and 576 in the other. An entered 0 is not missing, yet it
// does not clash with a rival either.
TEST(T1LinkedDetails, Code1Of16561NeedsAnAmountWithoutItsRival) {
  const Finding missing = {576, kWarning2, At(13572)};
  const Finding rival = {572, kWarning2, At(13572)};
  ExpectFindings(&ChkT1::CheckRows13579, {
    {"2018", 2018, {{13572, "57"}, {16561, "1"}}, {}},
    {"57 takes no 16558", 2019, {{13572, "57"}, {16561, "1"}, {16558, "1"}}, {missing}},
    {"44 does", 2019, {{13572, "44"}, {16561, "1"}, {16558, "1"}, {13576, "1"}}, {rival}},
    {"14", 2019, {{13572, "14"}, {16559, "1"}, {13577, "1"}}, {rival}},
    {"an amount of 0", 2019, {{13572, "74"}, {16561, "1"}, {16555, "0"}, {13576, "1"}}, {}},
    {"a rival elsewhere", 2019, {{13572, "58"}, {16555, "1"}, New(13572, "1"), {13576, "1"}}, {}},
  });
}

TEST(T1LinkedDetails, SharesStayWithinTheirBases) {
  const Sent head = {12540, "x"};
  // From 30-12-2024 to the end of the year there are two days, both ends counted, so 2 passes in
  // 12543 and 3 does not. The shares are judged by their sum: 9.10 + 9 passes and 9.11 + 9 is
  // reported. Without 12540 there is no row to test.
  ExpectFindings(&ChkT1::CheckRows13428, {
    {"at the limits", 2024, {head, {12549, "50"}, {12542, "30-12-2024"}, {12543, "2"}, {"13428(1)", "9.1"}, {"13428(2)", "9"}}, {}},
    {"above", 2024, {head, {12542, "30-12-2024"}, {12543, "3"}, {"13428(1)", "9.11"}, {"13428(2)", "9"}},
     {{927, kError1, At(13428)}, {924, kWarning2, At(12543)}, {925, kWarning2, At(12549)}}},
    {"the percentage", 2024, {head, {12547, "100"}, {12548, "102"}, {12549, "100"}},
     {{927, kWarning2, At(12548)}, {926, kWarning2, At(12549)}}},
    {"no 12540", 2024, {}, {}},
  });
}

// The percentages of a row are added: 33.33 + 66.66 = 99.99 counts as full, 99.98 does not. 12301
// excuses the row as long as no name is given, and an amount as small as 0.001 in 13626 is enough.
TEST(T1LinkedDetails, AFullRowOf12302NeedsAnAmount) {
  const Sent head = {12002, "1"};
  ExpectFindings(&ChkT1::CheckRows12302, {
    {"99.98", 2024, {head, {12302, "99.98"}}, {}},
    {"99.99", 2024, {head, {12302, "33.33"}, New(12302, "66.66")}, {{671, kWarning2, At(12302)}}},
    {"12301 without a name", 2024, {head, {12302, "100"}, {12301, "1"}}, {}},
    {"not with one", 2024, {head, {12302, "100"}, {12301, "1"}, {13635, "Lee"}}, {{671, kWarning2, At(12302)}}},
    {"13626", 2024, {head, {12302, "100"}, {13635, "Lee"}, {13626, "0.001"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
