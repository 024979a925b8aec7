/*
 * Covers two sides of CheckAmountPairs25283: codes of 26570 that need details and a status, and
 * amounts that must balance within a row. Each rule begins in its own year, so the same rows are
 * checked again in neighbouring years.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2Rows26570, Codes6And8And9NeedDetailsAndAStatusFrom2017) {
  // The missing 26793 belongs to the code in row 3 but is expected at 2, as it is not numbered
  // like the rows of 26570. Finding 228 names row 3, the later of the two rows with such a code.
  const std::vector<Sent> rows = {{26570, "6"}, {26568, "a"}, {26793, "x"}, New(26570, "1"),
                                  New(26570, "8"), {26568, "b"}, {26794, "x"}};
  ExpectFindings(&ChkT2::CheckAmountPairs25283, {
    {"2016", 2016, rows, {}},
    {"2017", 2017, rows, {{851, kError5, At(26793, 2)}, {228, kWarning2, At(26570, 3)}}},
    {"status 54", 2017, {{"12502(54)", "x"}, {26570, "1"}, New(26570, "9"), {28163, "1"}}, {{495, kWarning2, At(28163, 2)}}},
    {"status 55", 2017, {{"12502(55)", "x"}, {26570, "1"}, New(26570, "9")},
     {{228, kWarning2, At(26570, 2)}, {495, kWarning2, At(28163, 1)}}},
  });
}

// In the balanced case 100.10 + 200.20 - 0.10 = 300.20 and 5 - 2 = 3. Such fractions have no exact
// binary form, so a plain comparison of doubles could fail here. Without any amount to add or
// subtract, 100 and 60 may differ.
TEST(T2Rows26570, AmountsBalance) {
  // Taking 30 from 100 or adding it gives 70 or 130, not 60. The two entries of row 1 each break a
  // balance of their own, hence the same finding twice in 2022.
  const std::vector<Sent> off = {{26570, "1"}, {"25283(17)", "1"}, {"25283(24)", "1"},
                                 New(26570, "2"), {"25296(7)", "100"}, {"25296(12)", "30"}, {"25296(8)", "60"}};
  const Finding of25296 = {644, kError1, At(25296, 2)};
  const Finding of25283 = {644, kError1, At(25283, 1)};
  ExpectFindings(&ChkT2::CheckAmountPairs25283, {
    {"2019", 2019, off, {}},
    {"2020", 2020, off, {of25296}},
    {"2022", 2022, off, {of25296, of25283, of25283}},
    {"as decimals", 2022,
     {{26570, "1"}, {"25296(9)", "100.10"}, {"25296(13)", "200.20"}, {"25296(14)", "0.10"}, {"25296(10)", "300.20"},
      {"25283(3)", "5"}, {"25283(20)", "2"}, {"25283(4)", "3"}, {"25283(21)", "7"}, {"25283(6)", "7"}}, {}},
    {"nothing added or subtracted", 2022, {{26570, "1"}, {"25296(7)", "100"}, {"25296(8)", "60"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
