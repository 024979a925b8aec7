/*
 * Asks for the required level of one keyword after filling a store with the values that decide it.
 * Most tests hand a table of cases to one helper, which opens a session for the return type and
 * year of each case and compares the level directly. The last test goes through the whole field
 * pass instead, to show how the level from the code and the one in the dictionary combine.
 */
#include "checks/base/required_levels.h"

#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "keywords/store/client_ctx.h"
#include "support/check_fixture.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

struct LevelCase {
  const char* name;
  int taxYear;
  std::vector<Sent> values;
  Place at;
  RequiredLevel level;
};

// Each case has a session of its own, so values do not carry over to the next. The family flag is
// the same in all of them; a difference between two cases of a table comes from their values, year
// or place. The row in the place matters where the deciding code stands in a table.
void ExpectLevels(ReturnType returnType, const std::vector<LevelCase>& cases) {
  for (const LevelCase& c : cases) {
    const TestSession session(returnType, c.taxYear);
    FillStore(c.values);
    g_ClientCtx.singleMemberFamily = true;
    EXPECT_EQ(RequiredLevelAt(PosOf(c.at.kw, c.at.row)), c.level) << c.name;
  }
}

// clang-format off
TEST(RequiredLevels, ForPersonsFollowTheRoleAndTheProvince) {
  // The cases for 7008 change one value at a time: it is required with 703 and 701 both 1, and no
  // longer when either differs or 12819 is filled. 16820 likewise needs the year 2022 and a 703
  // other than 13.
  ExpectLevels(RT_T1, {
    {"the SIN of a spouse", 2024, {{705, "15"}}, At(107), kElseError},
    {"the SIN of a dependant", 2024, {{705, "3"}}, At(107), kNotRequired},
    {"the street of a head", 2024, {{705, "1"}}, At(1016), kElseWarning},
    {"the street of a spouse", 2024, {{705, "2"}}, At(1016), kNotRequired},
    {"alone in Quebec", 2024, {{705, "1"}, {703, "1"}, {701, "1"}}, At(7008), kElseError},
    {"alone in Ontario", 2024, {{705, "1"}, {703, "6"}, {701, "1"}}, At(7008), kNotRequired},
    {"with a partner", 2024, {{705, "1"}, {703, "1"}, {701, "7"}}, At(7008), kNotRequired},
    {"with a 12819", 2024, {{705, "1"}, {703, "1"}, {12819, "x"}}, At(7008), kNotRequired},
    {"mailing province 16", 2022, {{705, "1"}, {703, "18"}, {7001, "16"}}, At(16820), kElseError},
    {"the same in 2023", 2023, {{705, "1"}, {703, "18"}, {7001, "16"}}, At(16820), kNotRequired},
    {"the same in province 13", 2022, {{705, "1"}, {703, "13"}, {7001, "16"}}, At(16820), kNotRequired},
  });
}

TEST(RequiredLevels, ForBusinessesFollowTheirCodes) {
  // Code 16 in 20500 lifts the need for 26901 here, whereas for the T5013 below the same code
  // keeps it and code 7 lifts it. 20676 goes by the 21805 of its own row.
  ExpectLevels(RT_T2, {
    {"the GIFI", 2024, {{20500, "7"}}, At(26901), kElseNotice},
    {"the GIFI under code 16", 2024, {{20500, "16"}}, At(26901), kNotRequired},
    {"28396 under code 16", 2024, {{20500, "16"}}, At(28396), kNotRequired},
    {"the same in Quebec", 2024, {{20120, "2"}, {20500, "16"}}, At(28396), kElseError},
    {"a row of code 1", 2024, {{21805, "1"}, New(21805, "2")}, At(20676, 1), kNotRequired},
    {"a row of code 2", 2024, {{21805, "1"}, New(21805, "2")}, At(20676, 2), kElseWarning},
  });
  ExpectLevels(RT_T5013, {
    {"the GIFI", 2024, {{20500, "16"}}, At(26901), kElseNotice},
    {"the GIFI under code 7", 2024, {{20500, "7"}}, At(26901), kNotRequired},
    {"what only corporations need", 2024, {}, At(20080), kNotRequired},
  });
}

TEST(RequiredLevels, ForTrustsChangeIn2023And2024) {
  // Pairs of cases hold the values and move the year, so each boundary is tested from both sides:
  // type 13 is free of 31365 in 2023 and needs it in 2024, while 31402 goes the other way.
  ExpectLevels(RT_T3, {
    {"31365 in 2022", 2022, {{30243, "20"}, {30629, "13"}}, At(31365), kElseWarning},
    {"exempt from 2023", 2023, {{30243, "20"}, {30629, "13"}}, At(31365), kNotRequired},
    {"type 13 in 2023", 2023, {{30243, "13"}}, At(31365), kNotRequired},
    {"type 13 in 2024", 2024, {{30243, "13"}}, At(31365), kElseError},
    {"the same with code 2", 2024, {{30243, "13"}, {30892, "2"}}, At(31365), kNotRequired},
    {"code 2 in 2022", 2022, {{31365, "2"}}, At(31361), kNotRequired},
    {"code 1 in 2023", 2023, {{31365, "1"}}, At(31402), kElseError},
    {"code 1 in 2024", 2024, {{31365, "1"}}, At(31402), kNotRequired},
    {"Quebec in 2022", 2022, {{31365, "1"}}, At(31443), kNotRequired},
    {"Quebec in 2024", 2024, {{31365, "1"}}, At(31447), kElseError},
    {"code 8 of 30868", 2024, {{30868, "8"}}, At(30884), kElseWarning},
  });
}

TEST(RequiredLevels, AMissing30012IsAnErrorFrom2023UnlessWaived) {
  // The dictionary gives 30012 level 1, which is a kWarning6. From 2023 the code raises it to
  // kError5, and a 30628 of 1 leaves the dictionary's level in force.
  ExpectFindingsOf<ChkT3>(&Chk::CheckAllFields, {
    {"2022", 2022, {}, {{851, kWarning6, At(30012)}}},
    {"2023", 2023, {}, {{851, kError5, At(30012)}}},
    {"waived", 2023, {{30628, "1"}}, {{851, kWarning6, At(30012)}}},
  }, "30012 required=1\n30628 code");
}
// clang-format on

}  // namespace
}  // namespace kvw1z
