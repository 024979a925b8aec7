/*
 * Tests CheckRequiredInfo, where one answer calls for another, across many keywords and years.
 * Because a single method covers these rules, even an empty return gives findings; kBasics holds
 * the three entries that silence them, and EachWith puts it in front of the cases. Since kBasics
 * takes row 1 of 20120, 20170 and 20500, a jurisdiction added by a case starts at row 2. Numbers
 * in findings count rows first and then entries within a row.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
const std::vector<Sent> kBasics = {{20120, "5"}, {20170, "1"}, {20500, "1"}};

TEST(T2RequiredInfo, JurisdictionsAndBasics) {
  // These two tables do without kBasics because they test the entries it supplies. In 2013 a lone
  // jurisdiction 1 gives the same 1017 as no jurisdiction at all.
  ExpectFindings(&ChkT2::CheckRequiredInfo, {
    {"nothing", 2024, {}, {{1017, kWarning2, At(20120)}, {857, kWarning6, At(20170)}, {859, kWarning6, At(20500)}}},
    {"code 1 alone", 2013, {{20120, "1"}, {20170, "1"}, {20500, "1"}}, {{1017, kWarning2, At(20120)}}},
  });
  // Rows 2 to 5 hold jurisdictions 2, 9, 13 and 14. 2 and 13 lack their 20020 and are reported, 9
  // has one, and 14 needs none. Jurisdiction 1 needs 20020 or 20030 in 1999 but not in 2000, and
  // even "NR" in 20030 is enough. 20507 is reported in row 1 although jurisdiction 1 stands in row
  // 2.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"numbers", 2024, {New(20120, "2"), New(20120, "9"), {20020, "1"}, New(20120, "13"), New(20120, "14")},
     {{856, kWarning2, At(20020, 2)}, {856, kWarning2, At(20020, 4)}}},
    {"code 1 in 1999", 1999, {New(20120, "1")}, {{856, kWarning2, At(20020, 2)}}},
    {"with a business number", 1999, {New(20120, "1"), {20030, "NR"}}, {}},
    {"code 1 in 2000", 2000, {New(20120, "1")}, {}},
    {"20507 is asked for in row 1", 2014, {New(20120, "1")}, {{851, kNotice7, At(20507)}}},
    {"not after an earlier year", 2014, {New(20120, "1"), {21805, "2"}}, {}},
    {"nor in a reduced return", 2014, {New(20120, "1"), {27424, "1"}}, {}},
  }));
}

TEST(T2RequiredInfo, AnswersCallForOthers) {
  // 22006 to 22009 go together: two of them call for the other two. 27264 and 27441 are a pair
  // within a row, so one half in row 1 and the other in row 2 are two gaps, not a match. 26900 is
  // asked for when code 4 of 27999 comes a second time, at row 3, and not again at row 4. 20321
  // can be called for by 20340 or by 20507, and in 2011 but not in 2012.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"22007", 2024, {{22007, "x"}, {22008, "x"}}, {{851, kNotice7, At(22006)}, {851, kNotice7, At(22009)}}},
    {"27087", 2002, {{20080, "1"}}, {{851, kNotice7, At(27087)}}},
    {"27087 in 2001", 2001, {{20080, "1"}}, {}},
    {"27502", 2004, {{20080, "7"}, {"20290(17)", "01-01-2000"}}, {{851, kNotice7, At(27502)}}},
    {"20321 by 20340", 2011, {{20290, "01-01-2000"}, {20340, "1"}}, {{851, kNotice7, At(20321)}}},
    {"20321 by 20507", 2011, {{20290, "01-01-2000"}, New(20120, "1"), {20507, "1"}}, {{851, kNotice7, At(20321)}}},
    {"20321 in 2012", 2012, {{20290, "01-01-2000"}, {20340, "1"}}, {}},
    {"e-mail", 2016, {{28703, "1"}, {28702, "1"}}, {{851, kNotice7, At(116)}}},
    {"only the first 28703 counts", 2016, {{28703, "1"}, New(28703, "1"), {28702, "1"}}, {}},
    {"halves of a pair", 2016, {{27264, "x"}, Stored(At(27441, 2), "x")},
     {{851, kError5, At(27441)}, {851, kError5, At(27264, 2)}}},
    {"a half in 2015", 2015, {{27264, "x"}}, {}},
    {"28464", 2012, {{14581, "1"}}, {{851, kNotice7, At(28464)}}},
    {"26900, once", 2020, {{27999, "4"}, New(27999, "1"), New(27999, "4"), New(27999, "4")},
     {{851, kWarning6, At(26900, 3)}}},
    {"one code 4", 2020, {{27999, "4"}}, {}},
    {"code 73", 2025, {New(20120, "2"), {20020, "1"}, {27410, "x"}}, {{335, kWarning2, At(27062)}}},
    {"code 73 in 2024", 2024, {New(20120, "2"), {20020, "1"}, {27410, "x"}}, {}},
    {"code 73 outside Quebec", 2025, {{27410, "x"}}, {}},
  }));
}

TEST(T2RequiredInfo, RowsOf26880And20340) {
  // Row 1 has 26884 = 1 but lacks 2, and row 2 has no 26884 at all: both give one 994. Row 3 asks
  // for 26885 instead. In the last case 28161 in row 1 meets code 4, and code 5 in row 2 gives
  // 704. Code 5 comes again in row 4 without a second finding, and 28795 is likewise asked for
  // once, at row 3.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"each code", 2017,
     {{26880, "5"}, {26881, "16"}, {26884, "1"}, New(26880, "6"), {26881, "12"}, New(26880, "2"), {26881, "7"}},
     {{994, kNotice9, At(26884)}, {994, kNotice9, At(26884, 2)}, {995, kNotice3, At(26885, 3)}}},
    {"both codes, or another 26881", 2017,
     {{26880, "5"}, {26881, "1"}, {26884, "1"}, New(26884, "2"), New(26880, "6"), {26881, "1"}}, {}},
    {"code 2 in 2017", 2017, {{20340, "2"}}, {{703, kNotice3, At(28161)}, {704, kNotice3, At(28162)}}},
    {"code 2 in 2018", 2018, {{20340, "2"}}, {}},
    {"once each", 2018,
     {{20340, "4"}, {28161, "x"}, New(20340, "5"), New(20340, "7"), {20354, "01-01-2018"}, New(20340, "5"),
      {20354, "01-01-2018"}},
     {{704, kNotice3, At(28162, 2)}, {851, kNotice7, At(28795, 3)}}},
  }));
}

TEST(T2RequiredInfo, VenturesAndPartnershipsNeedTheirRows) {
  // The two findings share number and place, so the text alone tells them apart. In it \351 is the
  // single Latin-1 byte for an accented e; written as UTF-8 it would be two bytes and the strings
  // would not match. A 25100 of code 7 and one of code 4 together silence both.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"both", 2024, {{"27062(32)", "1"}, {"27063(87)", "1"}},
     {{851, kWarning6, At(25100), " (Joint venture - corp is venturer)."},
      {851, kWarning6, At(25100), " (Partnership - corp is partner)."}}},
    {"in French", 2024, {{"27063(96)", "1"}, {"27062(6)", "1"}},
     {{851, kWarning6, At(25100), " (Coentreprise - soci\351t\351 est conjointe)."},
      {851, kWarning6, At(25100), " (Soci\351t\351 de personnes - soc. est associ\351e)."}}, UseFrench},
    {"with the rows", 2024, {{"27062(32)", "1"}, {"27063(87)", "1"}, {25100, "7"}, New(25100, "4")}, {}},
    {"2023", 2023, {{"27062(32)", "1"}}, {}},
  }));
}

TEST(T2RequiredInfo, EntriesOf28402And27422) {
  // Rows 1 to 4 hold the codes 4, 3, 1 and 2, with one entry beside each. The row number of a
  // finding thus tells which code called for it.
  const std::vector<Sent> eachCode = {{28402, "4"}, {28781, "x"}, New(28402, "3"), {28780, "x"},
                                      New(28402, "1"), {28408, "x"}, New(28402, "2"), {28764, "x"}};
  // 2016 asks codes 4 and 3 for 26778; 2017 adds the other entries and codes 1 and 2. Code 6 of
  // 28776 in row 2 covers the 3 in row 1, but the same 3 in row 3 comes after it and gives 111, so
  // the order of rows matters. For 27422, the 23090 sent after the first entry does not serve the
  // second, which is reported as entry 2 of row 1.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"2015", 2015, eachCode, {}},
    {"2016", 2016, eachCode, {{851, kError5, At(26778)}, {851, kError5, At(26778, 2)}}},
    {"2017", 2017, eachCode,
     {{851, kError5, At(26778)}, {111, kNotice7, At(28776)}, {851, kNotice7, At(28772)},
      {851, kError5, At(26778, 2)}, {851, kNotice7, At(28772, 2)},
      {851, kNotice7, At(28762, 3)}, {851, kNotice7, At(26778, 3)}, {879, kNotice7, At(28408, 3)},
      {851, kNotice7, At(28762, 4)}, {851, kNotice7, At(26778, 4)}, {851, kNotice7, At(28772, 4)}}},
    {"code 6 serves the rows before it only", 2017,
     {{28402, "4"}, {28776, "3"}, {28781, "x"}, {26778, "x"}, {28772, "x"},
      New(28402, "1"), {28776, "6"}, {28408, "x"}, {28762, "x"}, {26778, "x"}, {23050, "x"},
      New(28402, "4"), {28776, "3"}, {28781, "x"}, {26778, "x"}, {28772, "x"}},
     {{111, kNotice7, At(28776, 3)}}},
    {"the second 27422", 2022, {{27420, "1"}, {27422, "x"}, {23090, "x"}, New(27422, "y")},
     {{851, kNotice7, At(27423, 1, 2), " or KW23090 or KW27417"}}},
    {"in French", 2022, {{27420, "1"}, {27422, "x"}},
     {{851, kNotice7, At(27423), " ou KW23090 ou KW27417"}}, UseFrench},
    {"2021", 2021, {{27420, "2"}, {27422, "x"}}, {}},
  }));
}

TEST(T2RequiredInfo, EntriesOf29649From2025) {
  // The code of 21603 decides what an entry of 29649 needs. With code 2 it depends on 29102 as
  // well: 3 or 4 brings findings, 1 asks for nothing, even beside 29659. With code 3, the 29114
  // and 29133 sent with the first 29649 do not serve the second, which is reported for both.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"code 1", 2025, {{21603, "1"}, {29649, "x"}, {29654, "x"}, {29659, "x"}, {29663, "x"}},
     {{851, kNotice7, At(29662)}, {851, kNotice7, At(29651)}, {851, kError5, At(29114)}, {851, kWarning6, At(29113)}}},
    {"code 2", 2025, {{21603, "2"}, {29649, "x"}, {29102, "4"}, New(29102, "3"), {29104, "x"}},
     {{851, kError5, At(29105, 1, 2)}, {851, kError5, At(29651)}, {851, kError5, At(29114)}}},
    {"code 2 asks nothing of 29659", 2025, {{21603, "2"}, {29649, "x"}, {29102, "1"}, {29659, "x"}}, {}},
    {"code 3, entry by entry", 2025,
     {{21603, "3"}, {29649, "x"}, {29654, "x"}, {29114, "x"}, {29133, "x"}, New(29649, "y"), {29659, "x"}},
     {{851, kError5, At(29114, 2)}, {851, kError5, At(29133, 2)}}},
    {"2024", 2024, {{21603, "1"}, {29649, "x"}}, {}},
  }));
}

TEST(T2RequiredInfo, CodeSequencesHaveNoGaps) {
  // Order does not matter: 3, 1, 2 is complete. 1, 3, 5 has two gaps, and both findings lie on the
  // last entry, so the same one is expected twice. The next 29099 starts counting anew, which
  // makes a first code of 2 a gap, just as a new 21603 may begin with 1 again. A repeat, 1, 2, 2,
  // is reported like a gap.
  ExpectFindings(&ChkT2::CheckRequiredInfo, EachWith(kBasics, {
    {"in any order", 2025, {{29099, "x"}, {29110, "3"}, New(29110, "1"), New(29110, "2")}, {}},
    {"two gaps, and a late start in the next entry", 2025,
     {{29099, "x"}, {29110, "1"}, New(29110, "3"), New(29110, "5"), {29111, "1"}, New(29099, "y"), {29111, "2"}},
     {{334, kWarning6, At(29110, 1, 3)}, {334, kWarning6, At(29110, 1, 3)}, {334, kWarning6, At(29111, 2)}}},
    {"a repeat", 2025, {{21603, "4"}, {29120, "1"}, New(29120, "2"), New(29120, "2"), New(21603, "4"), {29120, "1"}},
     {{334, kWarning6, At(29120, 1, 3)}}},
  }));
}
// clang-format on

}  // namespace
}  // namespace kvw1z
