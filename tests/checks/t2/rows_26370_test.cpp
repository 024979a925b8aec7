/*
 * Covers what CheckRows26370 asks of the rows of 26370: a status for certain codes, entries that
 * go together, and two amounts with a limit. The rules run in one call, so a case about one of
 * them may also list the finding of another. Several cases differ only in the year, to fix when a
 * rule starts or where its finding is placed.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2Rows26370, TheirCodesNeedAReturnStatus) {
  // Code 8 sits in row 2 both times, but the finding stands in row 1 for 2020 and in row 2 for
  // 2021. Likewise 496 takes the row of 28155 where that was sent, and row 1 where it was not.
  ExpectFindings(&ChkT2::CheckRows26370, {
    {"2015", 2015, {{26370, "6"}}, {}},
    {"only the first", 2016, {{26370, "6"}, New(26370, "2")}, {{139, kWarning2, At(26370)}}},
    {"status 40", 2024, {{26370, "2"}, {"12502(40)", "x"}}, {}},
    {"code 1 in 2016", 2016, {{26370, "1"}}, {}},
    {"code 8 in 2020", 2020, {{26370, "1"}, New(26370, "8")}, {{227, kWarning2, At(26370)}}},
    {"code 8 in 2021", 2021, {{26370, "1"}, New(26370, "8")}, {{227, kWarning2, At(26370, 2)}}},
    {"status 56", 2017, {{26370, "1"}, New(26370, "5"), {28155, "1"}, {"12502(56)", "x"}},
     {{496, kWarning2, At(28155, 2)}}},
    {"status 57", 2024, {{26370, "1"}, New(26370, "5"), {"12502(57)", "x"}},
     {{227, kWarning2, At(26370, 2)}, {496, kWarning2, At(28155)}}},
  });
}

TEST(T2Rows26370, OneEntryCallsForAnother) {
  // None of these 2024 cases sends a status, so this finding accompanies each of them.
  const Finding noStatus = {227, kWarning2, At(26370)};
  // 28158 and 28521 call for each other only under code 5, and the partner may stand in another
  // row. Of the entities, 4 and 7 need an entry but 8 does not, and 28994 serves in place of
  // 28995.
  ExpectFindings(&ChkT2::CheckRows26370, {
    {"26966", 2024, {{26370, "1"}, {26965, "1"}}, {{851, kError5, At(26966)}, noStatus}},
    {"28521", 2024, {{26370, "5"}, {28158, "x"}}, {{851, kError5, At(28521)}, noStatus}},
    {"28158", 2024, {{26370, "5"}, {28521, "x"}}, {{851, kError5, At(28158)}, noStatus}},
    {"in another row", 2024, {{26370, "5"}, {28158, "x"}, New(26370, "3"), {28521, "x"}}, {noStatus}},
    {"for code 5 only", 2024, {{26370, "1"}, {28158, "x"}}, {noStatus}},
    {"entities", 2024, {{26370, "1"}, {28522, "4"}, {28994, "x"}, New(28522, "7"), New(28522, "8")},
     {{851, kError5, At(28995, 1, 2), " or KW28994"}, noStatus}},
    {"in French", 2024, {{26370, "1"}, {28522, "4"}}, {{851, kError5, At(28995), " ou KW28994"}, noStatus}, UseFrench},
  });
}

// An empty amount counts as 0, and 0 is above a limit of -5. An empty limit, by contrast, means no
// limit, so the 2 in 28596 passes. 100.00 and 100 compare as equal numbers.
TEST(T2Rows26370, TwoAmountsHaveALimit) {
  ExpectFindings(&ChkT2::CheckRows26370, {
    {"above", 2022, {{28532, "100"}, {28533, "150"}, {28595, "1"}, {28596, "2"}},
     {{610, kWarning2, At(28533)}, {611, kWarning2, At(28596)}}},
    {"an empty amount is 0", 2022, {{28532, "-5"}, {28533, "1"}, Stored(At(28533), "")}, {{610, kWarning2, At(28533)}}},
    {"equal, or without a limit", 2022,
     {{28532, "100.00"}, {28533, "100"}, {28595, "1"}, {28596, "2"}, Stored(At(28595), "")}, {}},
    {"2021", 2021, {{28532, "100"}, {28533, "150"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
