/*
 * Tests the class tables of ChkT2, where a 21050 gives the class and the entries up to the next
 * New(21050) belong to its row. CheckClassTables applies many rules in one call, so a row has to
 * satisfy those that it is not about. An amount such as the 21080 found in many rows matters for
 * that reason: without one, 898 can join the expected findings. CheckClassRows21100 has its own
 * tests for codes, amounts and dates that must accompany one another. Rules start, end or change
 * their limits with the year, and some also look at the year end in 20010.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2AssetClasses, ARowHoldsMoreThanItsClass) {
  const Finding empty = {898, kWarning2, At(21050)};
  // Coded items in 28876 and 28877 fill a row from 2018, and described items in 28888 and 27870
  // from 2022. Just the first coded item is looked at: if it has no 28877, an amount under the
  // second one leaves the row empty.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"only class 2 may be empty", 2024, {{21050, "8"}, New(21050, "2"), New(21050, "1"), {21080, "5"}}, {empty}},
    {"marked", 2024, {{21050, "8"}, Marked(At(21050))}, {}},
    {"a coded item in 2017", 2017, {{21050, "8"}, {28876, "1"}, {28877, "5"}}, {empty}},
    {"a coded item in 2018", 2018, {{21050, "8"}, {28876, "1"}, {28877, "5"}}, {}},
    {"only the first item counts", 2018, {{21050, "8"}, {28876, "1"}, New(28876, "2"), {28877, "5"}}, {empty}},
    {"an item in 2021", 2021, {{21050, "8"}, {28888, "Van"}, {27870, "5"}}, {empty}},
    {"an item in 2022", 2022, {{21050, "8"}, {28888, "Van"}, {27870, "5"}}, {}},
  });
}

TEST(T2AssetClasses, DescribedAssetsAreCompleteAndWithinTheirClass) {
  // 100.10 + 200.20 meets the 21090 of 300.30 exactly and passes. In the second row the first
  // asset is complete, so all four findings come from the bare one, although three of them sit at
  // the first position. In the last row 60 + 41 = 101 exceeds the 100 of its own row; the 900 of
  // the other row does not help, and the finding comes once for each 26762.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"complete", 2024,
     {{21050, "5"}, {21080, "1"}, {21090, "300.30"}, {26760, "Van"}, {26761, "9"}, {26762, "100.10"},
      New(26762, "200.20"), {26767, "1"}, {26766, "01-01-2024"}}, {}},
    {"the second is bare", 2024,
     {{21050, "5"}, {21080, "1"}, {26760, "Van"}, {26761, "9"}, {26762, "1"}, {26767, "1"}, {26766, "01-01-2024"},
      New(26760, "Car")},
     {{747, kWarning2, At(26760)}, {746, kWarning2, At(26760)}, {876, kWarning2, At(26760)},
      {1025, kWarning2, At(26760, 1, 2)}}},
    {"above the 21090 of the owning row, once for each value", 2024,
     {{21050, "2"}, {21090, "900"}, New(21050, "42"), {21080, "1"}, {21090, "100"}, {26760, "Van"}, {26762, "60"},
      New(26762, "41")},
     {{843, kWarning2, At(21090, 2)}, {843, kWarning2, At(21090, 2)}}},
  });
}

TEST(T2AssetClasses, Class1) {
  // Class 1 is not asked for 26761, 26762 or the other details that the class 5 asset above needs.
  // A caret is refused after 7 but not after 6. The flagged row of 2018 has a 28873 but is still
  // told that 28870 is missing; the last row passes because 300.30 - 100.10 = 200.20.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"an asset needs only 21070", 2024, {{21050, "1"}, {21080, "1"}, {26760, "Shop"}}, {{851, kWarning6, At(21070)}}},
    {"a caret", 2024, {{21050, "1"}, {21080, "1"}, {21200, "7"}, New(21200, "7^5"), New(21200, "6^5")},
     {{777, kWarning2, At(21200, 1, 2)}}},
    {"flagged in 2017", 2017, {{21050, "1"}, {28817, "5"}, {28875, "7"}, Stored(At(28881), "1")}, {}},
    {"flagged in 2018; 28873 does not count", 2018, {{21050, "1"}, {28817, "5"}, {28873, "7"}, {28875, "7"}, {28881, "1"}},
     {{571, kWarning2, At(28817)}, {573, kWarning2, At(28875)}, {851, kWarning6, At(28870)}}},
    {"the remainder agrees", 2018,
     {{21050, "1"}, {28870, "300.30"}, {28874, "100.10"}, {28875, "200.20"}, {28881, "1"}}, {}},
  });
}

// 28881 is sent last, since it applies only once its row has the amounts.
TEST(T2AssetClasses, FlaggedRowsAndTheirRemainders) {
  // Has a remainder in 28875 but neither 28870 nor 28873 to draw it from, which is what leads to
  // 798 and 573.
  const auto row = [](const char* code) {
    return std::vector<Sent>{{21050, code}, {21080, "1"}, {21290, "5"}, {28875, "5"}, {28881, "1"}};
  };
  const Finding ruledOut = {572, kWarning2, At(21050)};
  const Finding noSource = {798, kWarning2, At(21050)};
  const Finding remainder = {573, kWarning2, At(28875)};
  // Classes 40 and 71 give the same three findings, with 572 and 798 in opposite order. Here 28873
  // does count, unlike in class 1: 100 + 50 - 30 = 120 agrees with 28875. In the class 52 row the
  // first 28876 has no 28877, and the 575 findings begin with the second instance.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"class 40 in 2017", 2017, {{21050, "40"}, {21110, "5"}, {28875, "5"}, Stored(At(28881), "1")}, {}},
    {"class 40", 2018, row("40"), {ruledOut, noSource, remainder}},
    {"class 71", 2018, row("71"), {noSource, ruledOut, remainder}},
    {"class 17", 2018, {{20120, "2"}, {21050, "17"}, {28870, "5"}, {21108, "5"}, {28881, "1"}}, {ruledOut}},
    {"class 61", 2018, {{21050, "61"}, {28870, "5"}, {21110, "5"}, {28881, "1"}},
     {{106, kNotice3, At(21050)}, ruledOut}},
    {"both amounts count", 2018,
     {{21050, "40"}, {28870, "100"}, {28873, "50"}, {28874, "30"}, {28875, "120"}, {28881, "1"}}, {}},
    {"class 52: a pair of codes with amounts, and all after it", 2019,
     {{20120, "2"}, {21050, "52"}, {21120, "5"}, {28876, "2"}, New(28876, "1"), {28877, "5"}, New(28876, "2"),
      {28877, "5"}, New(28877, "6"), New(28876, "1"), {28877, "5"}, {28881, "1"}},
     {{574, kWarning2, At(21120)}, {575, kWarning2, At(28877, 2)}, {575, kWarning2, At(28877, 3)}}},
    {"class 52, not flagged", 2019, {{21050, "52"}, {21120, "5"}}, {}},
  });
}

TEST(T2AssetClasses, ItemsOfClass41) {
  const std::vector<Sent> both = {{21050, "41"}, {21080, "1"}, {28888, "Van"}, {28889, "5"}, {27870, "5"}};
  // The same entries draw nothing in 2018, one finding in 2021 and three in 2022. The second part
  // of "5 A" is the companion that settles 28889. Descriptions are compared with case, so VAN does
  // not match the Van in 28892; a 26666 lifts the comparison altogether.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"2018", 2018, both, {}},
    {"2021", 2021, both, {{1141, kError5, At(28889)}}},
    {"2022", 2022, both, {{1141, kError5, At(28889)}, {1141, kError5, At(27870)}, {957, kError5, At(28888)}}},
    {"with its companion", 2022, {{21050, "41"}, {28888, "Van"}, {28889, "5 A"}}, {}},
    {"descriptions match exactly", 2019,
     {{21050, "41"}, {21080, "1"}, {28892, "Van"}, {26760, "Van"}, New(26760, "VAN")},
     {{800, kWarning2, At(26760, 1, 2)}}},
    {"unless there is 26666", 2019, {{21050, "41"}, {21080, "1"}, {26666, "1"}, {26760, "Van"}}, {}},
  });
}

// A corporation's period starts 371 days before its end.
TEST(T2AssetClasses, EntriesOfEarlierPeriods) {
  // 371 days is a year and six days. The end on 28-02-1995 gives a start on 22-02-1994, the last
  // that passes, and the end on 01-03-1995 gives 23-02-1994, which draws 855. The leap day matters
  // for class 35: 02-03-1993 leads back to 25-02-1992, and one day later the 21110 is reported.
  // For class 43 the date in 21130 decides, and code 25 must stand in the first 23312 row.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"start on 22-02-1994", 2024, {{20010, "28-02-1995"}, {21050, "41"}, {21080, "1"}, {26116, "1"}}, {}},
    {"a day later", 2024, {{20010, "01-03-1995"}, {21050, "42"}, {21080, "1"}, {26116, "1"}},
     {{855, kWarning2, At(26116)}}},
    {"end in 1991", 2024, {{20010, "31-12-1991"}, {21050, "35"}, {21110, "1"}, {21240, "1"}}, {}},
    {"start on 25-02-1992", 2024, {{20010, "02-03-1993"}, {21050, "35"}, {21110, "1"}}, {}},
    {"later", 2024, {{20010, "03-03-1993"}, {21050, "35"}, {21110, "1"}, {21240, "1"}, {21270, "1"}},
     {{862, kWarning2, At(21110)}, {863, kWarning2, At(21080)}, {875, kWarning2, At(21240)}}},
    {"class 43 in March 2000", 2024, {{20120, "2"}, {21050, "43"}, {21080, "1"}, {21130, "31-03-2000"}},
     {{1029, kWarning2, At(23312)}}},
    {"in April", 2024, {{20120, "2"}, {21050, "43"}, {21080, "1"}, {21130, "01-04-2000"}}, {}},
    {"another jurisdiction", 2024, {{20120, "3"}, {21050, "43"}, {21080, "1"}, {21130, "31-03-2000"}}, {}},
    {"code 25 in the first row", 2024,
     {{20120, "2"}, {21050, "43"}, {21080, "1"}, {21130, "31-03-2000"}, {23312, "1"}, {"23440(25)", "5"}}, {}},
    {"code 25 in the second row", 2024,
     {{20120, "2"}, {21050, "43"}, {21080, "1"}, {21130, "31-03-2000"}, {23312, "1"}, New(23312, "2"),
      {"23440(25)", "5"}}, {{1029, kWarning2, At(23440)}}},
  });
}

TEST(T2AssetClasses, AmountsAndTheirCompanions) {
  // An amount of 0.01 is let through and 0.02 is not. The missing companion depends on the class:
  // 21060 for class 53 and 21063 for class 52. "5 1" has the second part that a bare "5" lacks.
  // 1146 needs a 21115 list made up of code 5 alone, so a single 4 among them silences it.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"class 42 is spared", 2024, {{21050, "42"}, {21080, "1"}, {21270, "2"}}, {}},
    {"a cent", 2024, {{21050, "53"}, {21080, "0.01"}}, {}},
    {"two cents", 2024, {{21050, "53"}, {21080, "0.02"}, New(21050, "52"), {21080, "0.02"}},
     {{877, kWarning2, At(21060)}, {877, kWarning2, At(21063, 2)}}},
    {"21063", 2024, {{21050, "51"}, {21080, "5"}, {21063, "5 1"}, New(21063, "5")},
     {{1009, kWarning2, At(21063, 1, 2)}}},
    {"only code 5", 2005, {{21050, "2"}, {21115, "5"}, New(21115, "5"), {"21121(3)", "1"}, {"21121(2)", "1"}},
     {{1146, kWarning2, At(21121, 1, 2)}}},
    {"before 2005", 2004, {{21050, "2"}, {21115, "5"}, {"21121(2)", "1"}}, {}},
    {"another code too", 2005, {{21050, "2"}, {21115, "5"}, New(21115, "4"), {"21121(2)", "1"}}, {}},
  });
}

TEST(T2AssetClasses, Class14) {
  const Finding eitherAmount = {799, kWarning2, At(21050), "KW21125 or KW28872"};
  // The limits are inclusive to the cent: 43700.01 passes in 2024 and 44850.01 in 2025, and one
  // cent more draws 330. 2023 accepts even 50000. 799 is absent in 2017 and present in 2018 and
  // 2021. From 2022 it depends on 22091: without that code nothing is asked, 2 asks for either of
  // the two amounts, and 1 asks for 28513.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"28513 in 2021", 2021, {{21050, "14"}, {28513, "5"}}, {}},
    {"28513 in 2022", 2022, {{21050, "14"}, {28513, "5"}}, {{878, kWarning2, At(21280)}, {1141, kError5, At(28513)}}},
    {"everything wrong", 2024, {{21050, "14"}, {21125, "5"}, {28872, "5"}, {21080, "43700.02"}},
     {{878, kWarning2, At(21280)}, {331, kWarning2, At(21080)}, {851, kError5, At(21130)}, {957, kError5, At(21050)},
      {330, kWarning2, At(21080)}}},
    {"no date and no limit in 2023", 2023, {{21050, "14"}, {21125, "5"}, {21280, "5"}, {21080, "50000"}}, {}},
    {"at the limit of 2024", 2024, {{21050, "14"}, {21080, "43700.01"}}, {}},
    {"the limit of 2025", 2025, {{21050, "14"}, {21080, "44850.01"}, New(21050, "14"), {21080, "44850.02"}},
     {{330, kWarning2, At(21080, 2)}}},
    {"no amount in 2017", 2017, {{21050, "14"}, {21080, "1"}, {21280, "5"}}, {}},
    {"no amount in 2021", 2021, {{21050, "14"}, {21080, "1"}, {21280, "5"}}, {eitherAmount}},
    {"in French", 2018, {{21050, "14"}, {21080, "1"}, {21280, "5"}},
     {{799, kWarning2, At(21050), "KW21125 ou KW28872"}}, UseFrench},
    {"no code in 2022", 2022, {{21050, "14"}, {21080, "1"}, {21280, "5"}}, {}},
    {"code 2", 2022, {{21050, "14"}, {22091, "2"}, {21080, "1"}, {21280, "5"}}, {eitherAmount}},
    {"code 1", 2022,
     {{21050, "14"}, {22091, "1"}, {21080, "1"}, {21280, "5"}, {26760, "Van"}, {26761, "9"}, {26762, "1"}, {26767, "1"},
      {26766, "01-01-2022"}}, {{799, kWarning2, At(21050), "KW28513"}, {851, kWarning6, At(26666)}}},
  });
}

TEST(T2AssetClasses, NoticesNameTheMissingAmountsInCapitals) {
  // Three lines give their keyword a name. A notice then shows that name in capitals where the
  // usual dictionary leads to KW and the number.
  constexpr char kNamedAmounts[] =
      "21050 code\n21080 amount\n21100 code\n21130 date\n21280 amount\n"
      "21125 Plant amount\n28872 Plant-b amount\n28511 Proceeds amount\n";
  ExpectFindingsOf<ChkT2>(&ChkT2::CheckClassTables, {
    {"class 14", 2021, {{21050, "14"}, {21080, "1"}, {21280, "5"}},
     {{799, kWarning2, At(21050), "PLANT or PLANT-B"}}},
  }, kNamedAmounts);
  // The name is also used inside a longer text, here after "or", so both checks have to take it
  // from the dictionary in use.
  ExpectFindingsOf<ChkT2>(&ChkT2::CheckClassRows21100, {
    {"an amount of 28511", 2022, {{21050, "8"}, {28511, "1"}},
     {{918, kError1, At(21100)}, {1057, kNotice3, At(21130), "or PROCEEDS"}}},
  }, kNamedAmounts);
}

TEST(T2AssetClasses, SharesAddUpTo100) {
  const Finding noShares = {106, kNotice3, At(21050)};
  // 106 asks whether some amount differs from 0, not whether they add up to anything: 5 and -5
  // still call for shares. An amount in 28870 counts from 2018. Shares of 60 and 40 make 100 and
  // pass, while 99.99 is already short and draws 107.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"2013", 2013, {{21050, "61"}, {21108, "500"}}, {}},
    {"2014", 2014, {{21050, "61"}, {21108, "500"}}, {noShares}},
    {"amounts of 0", 2014, {{21050, "61"}, {21108, "0"}}, {}},
    {"amounts that cancel", 2014, {{21050, "68"}, {21110, "5"}, New(21110, "-5")}, {noShares}},
    {"28870 in 2017", 2017, {{21050, "68"}, {28870, "5"}}, {}},
    {"28870 in 2018", 2018, {{21050, "68"}, {28870, "5"}}, {noShares}},
    {"100", 2015, {{21050, "61"}, {21108, "500"}, {28606, "A"}, {28608, "60"}, New(28606, "B"), {28608, "40"}}, {}},
    {"99.99", 2015, {{21050, "61"}, {21108, "500"}, {28606, "A"}, {28608, "99.99"}}, {{107, kNotice3, At(21050)}}},
  });
}

TEST(T2AssetClasses, SomeYearEndsAllowOneAmount) {
  // Fills both 28870 and 28873, so the outcome rests on the class, the year of the row and the
  // year end.
  const auto row = [](const char* code, const char* yearEnd) {
    return std::vector<Sent>{{20010, yearEnd}, {21050, code}, {28870, "1"}, {28873, "1"}};
  };
  const Finding both = {326, kWarning2, At(28873)};
  // The year end matters beside the year of the row: class 80 in 2025 passes with an end in 2025
  // and fails with one in 2026. In the last row three values of 28870 still give one finding, at
  // the second. For 28889 the count goes by the 28888 it hangs under, so the finding is at
  // instance 2 even though that holds the first 28889 sent.
  ExpectFindings(&ChkT2::CheckClassTables, {
    {"listed, before 2023", 2022, row("1", "30-06-2024"), {}},
    {"listed, ending in 2024", 2023, row("1", "30-06-2024"), {both}},
    {"listed, ending in 2025", 2025, row("80", "30-06-2025"), {}},
    {"listed, ending in 2026", 2025, row("80", "30-06-2026"), {both}},
    {"unlisted in 2023", 2023, row("5", "30-06-2024"), {}},
    {"unlisted in 2024", 2024, row("5", "30-06-2024"), {both}},
    {"class 60", 2024, row("60", "30-06-2024"), {}},
    {"each second value", 2024,
     {{20010, "30-06-2024"}, {21050, "41"}, {28870, "1"}, New(28870, "2"), New(28870, "3"), {28873, "1"},
      New(28873, "2"), {28888, "A"}, New(28888, "B"), {28889, "1 B"}, New(28888, "C"), {28889, "1 C"}},
     {{326, kWarning2, At(28870, 1, 2)}, {326, kWarning2, At(28873, 1, 2)}, {326, kWarning2, At(28889, 2)}}},
  });
}

TEST(T2AssetClasses, CodesAmountsAndDatesAccompanyOneAnother) {
  // Carries 21100 codes 6 and 10 at once, so changing 20080 alone decides which of the two is
  // refused.
  const auto withCode20080 = [](const char* code) {
    return std::vector<Sent>{{20080, code}, {21050, "8"}, {21100, "6"}, {21170, "1"}, New(21100, "10"), {21108, "1"},
                             {21130, "01-01-2024"}};
  };
  // The first 21603 has code 2 and holds two different 29647 codes; the second has code 4. Both
  // findings of 2025 belong to the first instance.
  const std::vector<Sent> kinds = {{21603, "2"}, {29647, "2"}, New(29647, "3"), New(21603, "4"), {29647, "2"}};
  // In 2022 the 26113 is reported in the row of class 41 and not in that of class 8. From 2022 a
  // 28511 calls for a code and a date by itself, and the text of 1057 then names it as an
  // alternative. Once 1050 is given, the rest of the row is skipped: its 26761(2) would otherwise
  // draw 839, as the row after it shows.
  ExpectFindings(&ChkT2::CheckClassRows21100, {
    {"20080 is 1", 2024, withCode20080("1"), {{835, kError1, At(21170)}}},
    {"20080 is 5", 2024, withCode20080("5"), {{836, kError1, At(21100, 1, 2)}}},
    {"26113 in 2022", 2022, {{21050, "41"}, {26113, "1"}, New(21050, "8"), {26113, "1"}}, {{838, kError1, At(21100)}}},
    {"26113 in 2023", 2023, {{21050, "41"}, {26113, "1"}}, {}},
    {"an amount alone", 2021, {{21050, "8"}, {28873, "1"}}, {{918, kError1, At(21100)}, {1057, kNotice3, At(21130)}}},
    {"28511 in 2021", 2021, {{21050, "8"}, {28511, "1"}, New(21050, "9"), {28511, "1"}, {21100, "1"}}, {}},
    {"28511 in 2022", 2022, {{21050, "8"}, {28511, "1"}},
     {{918, kError1, At(21100)}, {1057, kNotice3, At(21130), "or KW28511"}}},
    {"a code alone ends the row's rules", 2022, {{21050, "8"}, {21100, "1"}, {26760, "Van"}, {"26761(2)", "5"}},
     {{1050, kNotice3, At(21108), "ou KW28511"}}, UseFrench},
    {"code 2 of 26761", 2022, {{21050, "8"}, {26760, "Van"}, {26761, "5"}, New("26761(2)", "5")},
     {{839, kWarning2, At(26761)}}},
    {"29647 in 2024", 2024, kinds, {}},
    {"29647 in 2025", 2025, kinds, {{851, kError5, At(29442)}, {851, kError5, At(29889)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
