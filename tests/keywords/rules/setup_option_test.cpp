/*
 * Checks the default that option 1055 of setup.txt gives to Quebec returns, and the conditions
 * that hold it back. Each case writes the setting into the session's data folder and places its
 * values before it calls ApplySetupOption1055, then reads one keyword back.
 */
#include "keywords/rules/setup_option.h"

#include <gtest/gtest.h>

#include "placed_values.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr char kDictionary[] = R"(
  108 date
  241 code
  703 code
  7004 code
  12521 code
  16596 code
  20120 code
  27424 code
  28903 code
  30010 code
  30375 code
)";

TEST(SetupOption1055, GivesQuebecReturnsADefault) {
  // Age is counted by year: 2019 less 2003 makes sixteen, which is enough, while a birth in 2004
  // makes fifteen and gives no default.
  const PlacedValue bornIn2003 = {108, "01-01-2003"};
  const struct {
    const char* name;
    ReturnType type;
    int year;
    std::vector<PlacedValue> values;
    const char* result;
    const char* setting = "1055 = 1";
  } cases[] = {
      {"sixteen", RT_T1, 2019, {{703, "1"}, bornIn2003}, "1"},
      {"by a slip", RT_T1, 2019, {{12521, "1"}, bornIn2003}, "1"},
      {"option off", RT_T1, 2019, {{703, "1"}, bornIn2003}, "", "1055 = 0"},
      {"fifteen", RT_T1, 2019, {{703, "1"}, {108, "01-01-2004"}}, ""},
      {"too early", RT_T1, 2018, {{703, "1"}, {108, "01-01-1980"}}, ""},
      {"7004", RT_T1, 2019, {{703, "1"}, bornIn2003, {7004, "4"}}, ""},
      {"own value", RT_T1, 2019, {{703, "1"}, bornIn2003, {16596, "2", 2}}, "2"},
      {"corporation", RT_T2, 2024, {{20120, "2"}}, "1"},
      {"241", RT_T2, 2024, {{20120, "2"}, {241, "7"}}, ""},
      {"reduced", RT_T2, 2024, {{20120, "2"}, {27424, "1"}}, ""},
      {"partnership", RT_T5013, 2024, {{20120, "2"}, {241, "7"}}, "22"},
      {"trust", RT_T3, 2024, {{30010, "2"}}, "1"},
      {"30375", RT_T3, 2024, {{30010, "2"}, {30375, "4"}}, ""},
  };
  // An existing answer wins, even in another row: 16596 at 2 in row 2 is still read as 2. Keyword
  // 241 at 7 stops the default of a corporation but not that of a partnership.
  for (const auto& c : cases) {
    const TestSession session(c.type, c.year, kDictionary);
    session.DataFolder().Write("setup.txt", c.setting);
    PlaceValues(c.values);
    ApplySetupOption1055();
    EXPECT_EQ(GetKwText(c.type == RT_T1 ? 16596 : 28903), c.result) << c.name;
  }
}

}  // namespace
}  // namespace kvw1z
