/*
 * Runs single checks of ChkT2 on small sets of entries and compares the findings with those
 * listed. A case gives a label, a year, the entries sent and the findings expected; an empty list
 * means that the check must stay silent. Several cases differ in nothing but the year, and so fix
 * the first or last year of a rule. FullRow builds a 20170 row with no gaps, so that a finding can
 * be traced to the entries a case adds to it.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// A row of 20170 that lacks nothing, and then the given entries.
std::vector<Sent> FullRow(const char* type, const std::vector<Sent>& more = {}) {
  // 20170 alone goes through New and opens the row; the four entries after it fall into that same
  // row. If one of them were left out, the cases that expect no finding would fail.
  std::vector<Sent> values = {
      New(20170, type), {20180, "a"}, {20190, "b"}, {20200, "7"}, {20220, "K1A 0B1"}};
  // The extra entries must come last. A plain 20240 then joins the row just built, while
  // New(20170, "5") opens a second one, whose gaps are reported with index 2.
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// clang-format off
TEST(T2CodeConditions, RowsOf20170AreComplete) {
  // 20186, 20203 and 20206 take the place of 20180, 20200 and 20220, which a bare row is reported
  // for. 20240 on its own brings 1086 for the missing 20250. The type 8 row is the same in both
  // years: silent in 2001, 1110 in 2002.
  ExpectFindings(&ChkT2::CheckRows20170, {
    {"complete", 2024, FullRow("1"), {}},
    {"a bare row of any type", 2024, FullRow("1", {New(20170, "5")}),
     {{1054, kNotice7, At(20180, 2)}, {1054, kNotice7, At(20190, 2)}, {1055, kNotice3, At(20200, 2)},
      {1056, kNotice3, At(20220, 2)}}},
    {"the stand-ins", 2024, {{20170, "3"}, {20186, "a"}, {20190, "b"}, {20203, "c"}, {20206, "d"}}, {}},
    {"20240 alone", 2024, FullRow("1", {{20240, "x"}}), {{1086, kNotice3, At(20250)}}},
    {"type 8 in 2001", 2001, FullRow("8", {{20226, "4"}}), {}},
    {"type 8 in 2002", 2002, FullRow("8", {{20226, "4"}}), {{1110, kNotice7, At(20175)}}},
  });
}

TEST(T2CodeConditions, RowsOf20170AreCalledFor) {
  // The row has 20186 instead of 20180, and its type 1 matches the choice "1". The keyword that
  // makes the choice is thus the one difference: 20226 insists on 20180 itself and gives 1129,
  // 20225 accepts the row.
  const auto without20180 = [](int chooser) {
    return std::vector<Sent>{{20170, "1"}, {20186, "a"}, {20190, "b"}, {20203, "c"}, {20204, "d"}, {chooser, "1"}};
  };
  // Findings about a choice lie on the choosing entry, so 1065 is expected at the second 20226,
  // which holds 1. The choices without rows do not bring 1064 as well, although 20170 is missing
  // there too. Codes 18 and 13 are not met by a row of type 3, but they are by a row of type 1
  // together with 20225 = 4.
  ExpectFindings(&ChkT2::CheckRows20170, {
    {"nothing", 2024, {}, {{1064, kNotice3, At(20170)}}},
    {"choices without rows", 2024, {{20225, "3"}, {20226, "2"}, New(20226, "1"), New(20226, "4")},
     {{1067, kNotice3, At(20226)}, {1065, kNotice3, At(20226, 1, 2)}, {1066, kNotice3, At(20225)}}},
    {"a choice with its row", 2024, FullRow("2", {{20226, "2"}}), {}},
    {"20226 needs 20180", 2024, without20180(20226), {{1129, kNotice3, At(20180)}}},
    {"20225 does not", 2024, without20180(20225), {}},
    {"codes 18 and 13", 2024, FullRow("3", {{20340, "18"}, New(20340, "13")}),
     {{1062, kNotice7, At(20170)}, {1063, kNotice7, At(20170)}}},
    {"both are met", 2024, FullRow("1", {{20340, "18"}, New(20340, "13"), {20225, "4"}}), {}},
  });
}

TEST(T2CodeConditions, CodesOf20340ExcludeEachOther) {
  // Where codes exclude each other, the entry with the highest code is spared: in 1, 2, 1 the
  // warnings fall on positions 1 and 3, in 6, 5, 4, 3 on 2 to 4. A 3 beside one 1 gives 1198 and
  // no 842. The last case compares 20400 with 20030 to the final digit: RC0002 passes, RC0001 is
  // the filer's own and is reported.
  ExpectFindings(&ChkT2::CheckCodes20340, {
    {"1, 2, 1", 2024, {{20340, "1"}, New(20340, "2"), New(20340, "1")},
     {{842, kWarning2, At(20340, 1)}, {842, kWarning2, At(20340, 3)}}},
    {"6, 5, 4, 3", 2024, {{20340, "6"}, New(20340, "5"), New(20340, "4"), New(20340, "3")},
     {{842, kWarning2, At(20340, 2)}, {842, kWarning2, At(20340, 3)}, {842, kWarning2, At(20340, 4)}}},
    {"3 with a single 1", 2024, {{20340, "3"}, New(20340, "1")}, {{1198, kNotice3, At(20340, 1)}}},
    {"the corporation's own number", 2024,
     {{20120, "7"}, New(20120, "1"), {20030, "123456782RC0001"},
      {20340, "1"}, {20400, "123456782RC0002"}, New(20340, "1"), {20400, "123456782RC0001"}},
     {{1197, kNotice3, At(20400, 2)}}},
  });
}

TEST(T2CodeConditions, ThePreviousYearAgreesUnlessAChangeIsDeclared) {
  // The previous year is the row with 21805 = 2, which stands second here, hence index 2 in the
  // findings. Both of its values differ from this year's: 20675 is 1 against 13 in 20080, and
  // 20670 falls on 15 June against 30 June in 20010.
  const auto changed = [](const char* code) {
    return std::vector<Sent>{{20340, code}, {20010, "30-06-2024"}, {20080, "13"}, {21805, "3"},
                             New(21805, "2"), {20670, "15-06-2023"}, {20675, "1"}};
  };
  // Code 15 waives 964, code 9 waives 965, and code 10 waives neither. A change from 13 to 1
  // passes undeclared, while 1 to 13 does not. 29-02-2020 agrees with 28-02-2021, so the day is
  // not compared literally. With no entries for this year, 964 is still reported but 965 is not.
  ExpectFindings(&ChkT2::CheckCodes20340, {
    {"undeclared", 2024, changed("10"), {{964, kWarning2, At(20675, 2)}, {965, kWarning2, At(20670, 2)}}},
    {"code 15", 2024, changed("15"), {{965, kWarning2, At(20670, 2)}}},
    {"code 9", 2024, changed("9"), {{964, kWarning2, At(20675, 2)}}},
    {"13 to 1, and a leap day", 2021,
     {{20010, "28-02-2021"}, {20080, "1"}, {21805, "2"}, {20670, "29-02-2020"}, {20675, "13"}}, {}},
    {"only the first row of the previous year", 2024,
     {{20080, "1"}, {21805, "2"}, {20675, "1"}, New(21805, "2"), {20675, "5"}}, {}},
    {"nothing for this year", 2024, {{21805, "2"}, {20670, "15-06-2023"}, {20675, "1"}}, {{964, kWarning2, At(20675)}}},
  });
}

TEST(T2CodeConditions, In2000Codes20650GoWith21990) {
  // The number in parentheses is the code, whereas At counts entries: At(20650, 2) is the entry
  // sent second, which has code 1. That code takes the finding although code 2 was sent before it.
  // Code 3 does not count, so 21990 beside it is reported with 1102.
  ExpectFindings(&ChkT2::CheckYear2000Rule, {
    {"code 1 comes first", 2000, {{"20650(2)", "5"}, {"20650(1)", "5"}}, {{1103, kNotice3, At(20650, 2)}}},
    {"no such code", 2000, {{"20650(3)", "5"}, {21990, "5"}}, {{1102, kNotice3, At(21990)}}},
    {"both", 2000, {{"20650(2)", "5"}, {21990, "5"}}, {}},
    {"2001", 2001, {{21990, "5"}}, {}},
  });
}

TEST(T2CodeConditions, CodesOf21609NeedThePreviousYear) {
  // The codes are sent in falling order, so the position in a finding tells which one was picked:
  // 3 is code 1 and 2 is code 2.
  const std::vector<Sent> codes = {{20120, "1"}, {21609, "4"}, New(21609, "2"), New(21609, "1")};
  // Several codes give a single 1021. In 2015 code 2 goes before 4, and 4 before 1; in 2014 code 1
  // is picked. 20677 must stand in the row with 21805 = 2: a value in the row with 3 does not
  // help, and the finding points to row 2. For 24350 the companion is what follows the blank, so
  // "5 6" has one and "5" has none.
  ExpectFindings(&ChkT2::CheckCodes21609, {
    {"code 1 before 2015", 2014, codes, {{1021, kWarning2, At(21609, 3)}}},
    {"code 2 from 2015, and only once", 2015, codes, {{1021, kWarning2, At(21609, 2)}}},
    {"code 4 before code 1", 2015, {{20120, "1"}, {21609, "1"}, New(21609, "4")}, {{1021, kWarning2, At(21609, 2)}}},
    {"20507 excuses them", 2015, {{20120, "1"}, {20507, "1"}, {21609, "1"}, New(21609, "4")}, {}},
    {"a year without 20677", 2024, {{21609, "2"}, {21805, "3"}, {20677, "5"}, New(21805, "2")},
     {{1021, kWarning2, At(20677, 2)}}},
    {"a year with it", 2024, {{21609, "2"}, {21805, "2"}, {20677, "5"}}, {}},
    {"24350 without companion", 2000, {{24350, "5 6"}, New(24350, "5"), Stored(At(24350, 1, 1, 1), "5")},
     {{1083, kWarning2, At(24350, 2)}}},
    {"1999", 1999, {{24350, "5"}}, {}},
  });
}

TEST(T2CodeConditions, Codes27325And27540) {
  // The code 23 stands in row 2, but 27987 beside it holds 1, and the missing 27544 is reported in
  // row 1. An entry in 27545 is enough to avoid the finding. 27325 = 2 is reported in 2005 and no
  // longer in 2006.
  ExpectFindings(&ChkT2::CheckRows27540, {
    {"2005", 2005, {{27325, "2"}}, {{1147, kWarning2, At(27325)}}},
    {"2006", 2006, {{27325, "2"}}, {}},
    {"in the linked row", 2024, {{27540, "1"}, New(27540, "23"), {27987, "1"}}, {{79, kNotice7, At(27544, 1)}}},
    {"with 27545", 2024, {{27540, "23"}, {27545, "x"}}, {}},
  });
}

TEST(T2CodeConditions, RowsOf26596And29078) {
  // Row 1 has no 28822 at all and is not reported; row 2 has one that is stored empty, and is.
  ExpectFindings(&ChkT2::CheckRows26596, {
    {"missing, then empty", 2024, {{26596, "1"}, New(26596, "1"), Stored(At(28822, 2), "")}, {{851, kError5, At(28822, 2)}}},
  });
  // The two rows differ in 29080 alone, 2 and then 1, so the finding at row 2 shows that the value
  // 1 brings 332, from 2024 on.
  const std::vector<Sent> rows = {{29078, "1"}, {29080, "2"}, New(29078, "1"), {29080, "1"}};
  ExpectFindings(&ChkT2::CheckRows29078, {
    {"2023", 2023, rows, {}},
    {"2024", 2024, rows, {{332, kWarning2, At(29078, 2)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
