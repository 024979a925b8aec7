/*
 * Runs single shared checks against small sets of entered values and compares the findings with
 * the expected message, type and place. The tests use one dictionary, which decides which keywords
 * repeat, which share a group and for which codes a cell applies. The checks are called through
 * Chk, but the return type that runs them can change the result, as the test of 14431 shows.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "checks/t1/chk_t1.h"
#include "checks/t2/chk_t2.h"
#include "checks/t3/chk_t3.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// 510, 511 and 12521 share the rows of one group, while 500 repeats by itself. 511 applies to rows
// whose 510 is 1 or 2, so a row of code 3 may leave it empty.
constexpr char kDictionary[] = R"(
  102
  1002
  14431 code
  500 date repeating
  group repeating
    510 code
    511 for-codes=1,2
    12521 amount sub-rows
  end
)";

// The rows have the codes 1, 3, 2, 1 and 511 stands in the first alone. Row 2 is passed over
// because of its code 3, row 3 is reported, and row 4 lacks the cell too but adds no second
// finding.
TEST(CommonChecks, RowsMatchReportsTheFirstApplicableRowOnly) {
  ExpectFindingsOf<ChkT1>(
      [](Chk& chk) { chk.CheckRowsMatch(kWarning2, 510, 511, 851); },
      {
          {"rows 3 and 4 lack it",
           2024,
           {{510, "1"}, {511, "x"}, New(510, "3"), New(510, "2"), New(510, "1")},
           {{851, kWarning2, At(511, 3)}}},
      },
      kDictionary);
}

TEST(CommonChecks, RequiredKwReportsEveryRowWhoseCodeAllowsIt) {
  ExpectFindingsOf<ChkT1>([](Chk& chk) { chk.CheckRequiredKw(511, 851); },
                          {
                              {"codes 1, 3, 2",
                               2024,
                               {{510, "1"}, New(510, "3"), New(510, "2")},
                               {{851, kWarning2, At(511, 1)}, {851, kWarning2, At(511, 3)}}},
                          },
                          kDictionary);
}

TEST(CommonChecks, DatesLieInTheirYears) {
  ExpectFindingsOf<ChkT1>(
      [](Chk& chk) {
        // Both keywords are handed over, yet the 2030 date in 102 brings no finding; the
        // dictionary declares 102 without the word date. For 500 the last day of 2024 passes and
        // the next day is reported at its own row.
        chk.CheckDatesAgainstRef(UpTo(2024), {500, 102}, 204);
      },
      {
          {"the second is late",
           2024,
           {{102, "01-01-2030"}, {500, "31-12-2024"}, New(500, "01-01-2025")},
           {{204, kWarning2, At(500, 2)}}},
      },
      kDictionary);
}

// 33.34 + 66.67 is 100.01 and passes; 33.35 + 66.67 is 100.02 and is reported once, at the first
// sub-row rather than at the one that went over.
TEST(CommonChecks, PercentagesMayReach100Point01) {
  ExpectFindingsOf<ChkT1>(
      &Chk::CheckPercentRows12521,
      {
          {"at the limit", 2024, {{510, "1"}, {12521, "33.34"}, New(12521, "66.67")}, {}},
          {"above",
           2024,
           {{510, "1"}, {12521, "33.35"}, New(12521, "66.67")},
           {{414, kWarning2, At(12521)}}},
      },
      kDictionary);
}

TEST(CommonChecks, TheCodeOf14431ThatPassesDependsOnTheReturnType) {
  ExpectFindingsOf<ChkT2>(&Chk::CheckKw14431And1002,
                          {
                              {"11 passes", 2024, {{14431, "11"}}, {}},
                              {"1002", 2024, {{1002, "x"}}, {{982, kError1, At(1002)}}},
                          },
                          kDictionary);
  ExpectFindingsOf<ChkT3>(&Chk::CheckKw14431And1002,
                          {
                              {"9 passes", 2024, {{14431, "9"}}, {}},
                              {"11 does not", 2024, {{14431, "11"}}, {{982, kError1, At(14431)}}},
                          },
                          kDictionary);
}

TEST(CommonChecks, SetupIdsAreTestedFrom2019) {
  // The temporary stream closes at the end of the statement, so the setting is on disk before the
  // check runs. A123400 fails on its last digit, and the finding has row and sub-row 0 because it
  // belongs to no entered value.
  const auto setBadId = [] { std::ofstream(g_DataFolder + "/setup.txt") << "10934 = A123400\n"; };
  ExpectFindingsOf<ChkT1>(&Chk::CheckSetupIds,
                          {
                              {"no settings", 2019, {}, {}},
                              {"2018", 2018, {}, {}, setBadId},
                              {"2019", 2019, {}, {{129, kWarning2, At(102, 0, 0)}}, setBadId},
                          },
                          kDictionary);
}

}  // namespace
}  // namespace kvw1z
