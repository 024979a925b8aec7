/*
 * Tests the limits that amounts of a T1 return must keep, one check method per test. Several rules
 * hold for a single tax year or up to one, so a failing case is often repeated in the next year
 * with no finding expected. Others depend on the row, the province in 703 or a tolerance of cents.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(AmountLimits, CodesOfARowNeedTheirPartnersAndStayWithinThem) {
  // Codes 4 and 5 of 12561 need partners, and code 1 serves for code 4. In 14220, codes 10 and 11
  // together must stay within codes 4 and 7: 100.1 + 200.2 = 300.3 equals 0.3 + 300, so decimal
  // fractions must not tip the comparison.
  ExpectFindings(&ChkT1::CheckAmounts12561, {
    {"halves of pairs", 1998, {{"12561(4)", "1"}, {"12561(5)", "1"}},
     {{407, kWarning2, At(12561)}, {408, kWarning2, At(12561, 1, 2)}}},
    {"a pair", 1998, {{"12561(1)", "1"}, {"12561(4)", "1"}}, {}},
    {"1999", 1999, {{"12561(4)", "1"}}, {}},
    {"above the limit", 2024, {{"14220(10)", "300"}, {"14220(4)", "200"}}, {{989, kWarning2, At(14220)}}},
    {"code 7 adds to it", 2024,
     {{"14220(10)", "100.1"}, {"14220(11)", "200.2"}, {"14220(4)", "0.3"}, {"14220(7)", "300"}}, {}},
    {"no limits", 2024, {{"14220(11)", "1"}, {"14220(7)", "5"}, {"14221(9)", "1"}},
     {{637, kError1, At(14220)}, {968, kError1, At(14221)}}},
  });
}

TEST(AmountLimits, OnlyTheFirstRowAbove12314IsReported) {
  // Row 1 sums to 60 + 40.01 = 100.01 against 100, and one cent is tolerated. Row 2 is two cents
  // above and is reported; row 3, 9 against 1, is not, since reporting stops after the first.
  ExpectFindings(&ChkT1::CheckSums12313, {
    {"a cent above, then two rows more", 2024,
     {{12314, "100"}, {12313, "60"}, New(12313, "40.01"), New(12314, "100"), {12313, "100.02"},
      New(12314, "1"), {12313, "9"}},
     {{417, kWarning2, At(12314, 2)}}},
  });
}

TEST(AmountLimits, ARowHoldsNo12849Twice) {
  // Stores entries at fixed places, so that a high row number can be tested without sending the
  // rows before it.
  const auto inRow = [](int row, const char* head) -> std::vector<Sent> {
    return {Stored(At(12847, row), head), Stored(At(12849, row, 1), "5"), Stored(At(12849, row, 2), "5")};
  };
  // Three equal entries make three pairs, marking the second once and the third twice. Code 3 in
  // 12847 permits a repeat in row 49 but not in row 50. The asterisk in 14227 is a literal
  // character, not a wildcard, as "T1A1" passes.
  ExpectFindings(&ChkT1::CheckDuplicates12849, {
    {"once for each pair", 2024, {{12847, "2"}, {12849, "5"}, New(12849, "5"), New(12849, "5")},
     {{750, kError1, At(12849, 1, 2)}, {750, kError1, At(12849, 1, 3)}, {750, kError1, At(12849, 1, 3)}}},
    {"12847 allows it", 2024, inRow(49, "3"), {}},
    {"but not in row 50", 2024, inRow(50, "3"), {{750, kError1, At(12849, 50, 2)}}},
    {"row 51 is not checked", 2024, inRow(51, "1"), {}},
    {"T1A*", 2024, {{14227, "t1a*x"}}, {{991, kWarning2, At(14227)}}},
    {"T1A1", 2024, {{14227, "T1A1"}}, {}},
  });
}

TEST(AmountLimits, In2017Kw13103NeedsTheColumnOfTheProvince) {
  // A column holding 0 counts as present, so it satisfies the rule. The negative column of
  // province 8 gives the same finding twice on one keyword.
  ExpectFindings(&ChkT1::CheckKw13103, {
    {"province 6", 2017, {{703, "6"}, {13103, "100"}}, {{437, kWarning2, At(13103)}}},
    {"a column of 0", 2017, {{703, "6"}, {13103, "100"}, {"13103:6", "0"}}, {}},
    {"once for each column", 2017, {{703, "8"}, {13103, "100"}, {"13103:8", "-1"}},
     {{438, kWarning2, At(13103)}, {438, kWarning2, At(13103)}}},
    {"no amount", 2017, {{703, "6"}, {13103, "0"}}, {}},
    {"2018", 2018, {{703, "6"}, {13103, "100"}}, {}},
  });
}

TEST(AmountLimits, In2017WholeDollarsStayWithin16001) {
  const auto row = [](const char* code5) -> std::vector<Sent> {
    return {{703, "8"}, {"16001(3)", "300.9"}, {"16001(5)", code5}, {"16300(3)", "500.9"}};
  };
  // Cents are dropped from each amount before adding: 300.9 and 199.9 become 300 + 199 = 499,
  // below 500. Adding first would give 500.8 and hide the shortfall.
  ExpectFindings(&ChkT1::CheckKw16300, {
    {"499", 2017, row("199.9"), {{775, kWarning2, At(16300)}}},
    {"500", 2017, row("200"), {}},
    {"code 1", 2017, {{703, "6"}, {"16001(3)", "9"}, {"16301(1)", "1"}}, {{776, kWarning2, At(16301)}}},
    {"2018", 2018, row("199.9"), {}},
  });
}

TEST(AmountLimits, In2004Kw14592AgreesWithTheBalanceOf14453) {
  const auto balanceOf300 = [](const char* amount) -> std::vector<Sent> {
    return {{14396, "5"}, {14453, "500"}, New(14396, "2"), {14453, "200"}, {14590, "6"}, {14592, amount}};
  };
  // The balance is the 500 under 14396 "5" less the 200 under "2". An amount of 300.99 still
  // agrees with 300, but 299 does not. A repeat needs the same code and amount: 2001 with 50 is
  // found in both rows, while 60 stands under 2002 and 2003.
  ExpectFindings(&ChkT1::CheckKw14590, {
    {"99 cents off", 2004, balanceOf300("300.99"), {}},
    {"a dollar off", 2004, balanceOf300("299"), {{43, kWarning2, At(14592)}}},
    {"2005", 2005, balanceOf300("299"), {}},
    {"no 14592", 2004, {{14396, "5"}, {14453, "500"}}, {{43, kWarning2, At(14590, 0, 0)}}},
    {"a negative balance", 2004, {{14396, "2"}, {14453, "500"}}, {}},
    {"no balance, and a repeated amount", 2004,
     {{14590, "1"}, {"14591(2001)", "50"}, {"14591(2002)", "60"}, New(14590, "6"), {"14592(2001)", "50"},
      {"14592(2003)", "60"}},
     {{44, kWarning2, At(14592, 2)}}},
    {"a caret", 2004, {{14590, "1"}, {"14591(2001)", "5^"}}, {{874, kWarning2, At(14591)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
