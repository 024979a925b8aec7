/*
 * Covers CheckRows27664, which decides whether a status is lacking, and CheckRows27803, which
 * looks at linked values and the form of texts. The first can be prompted by a settings file or by
 * the rows themselves, so the two ways are tested apart. Cases that need settings carry a function
 * that writes them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "checks/t2/chk_t2.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
const std::vector<Finding> kLacksStatus = {{229, kWarning2, At(241)}};

TEST(T2Rows241, SettingsCallForAStatus) {
  // The stream is a temporary, so it is closed and its text written out by the end of the
  // statement, before anything reads the file. Opening it also drops what an earlier case wrote.
  const auto on = [] { std::ofstream(g_DataFolder + "/setup.txt") << "801 = 2\n5943 = 1\n"; };
  const auto exempt = [] { std::ofstream(g_DataFolder + "/setup.txt") << "801 = 4\n5943 = 1\n"; };
  // With 801 at 2, an entry 27424 does not excuse 2018 but does excuse 2019. Status 58, code 2 in
  // 241, or 27804 at 2 each remove the finding.
  ExpectFindings(&ChkT2::CheckRows27664, {
    {"2017", 2017, {{241, "4"}}, {}, on},
    {"a reduced return of 2018", 2018, {{241, "4"}, {27424, "1"}}, kLacksStatus, on},
    {"a reduced return of 2019", 2019, {{241, "4"}, {27424, "1"}}, {}, on},
    {"status 58", 2018, {{"12502(58)", "x"}}, {}, on},
    {"code 2", 2018, {{241, "2"}}, {}, on},
    {"27804 is 2", 2018, {{241, "1"}, {27664, "1"}, {27804, "2"}}, {}, on},
    {"801 is 4", 2018, {}, {}, exempt},
    {"no settings", 2018, {}, {}},
  });
}

// Code 1 is linked through 27664 and satisfied by status 58, code 2 through 246 and satisfied by
// 59; the wrong status does not help. A further row with code 6 lifts the demand.
TEST(T2Rows241, RowsCallForAStatus) {
  ExpectFindings(&ChkT2::CheckRows27664, {
    {"code 1 with status 59", 2018, {{241, "1"}, {27664, "1"}, {27804, "1"}, {"12502(59)", "x"}}, kLacksStatus},
    {"code 1 with status 58", 2018, {{241, "1"}, {27664, "1"}, {27804, "1"}, {"12502(58)", "x"}}, {}},
    {"code 2 with status 58", 2018, {{241, "2"}, {246, "1"}, {27804, "1"}, {"12502(58)", "x"}}, kLacksStatus},
    {"code 2 with status 59", 2018, {{241, "2"}, {246, "1"}, {27804, "1"}, {"12502(59)", "x"}}, {}},
    {"code 2 goes by 246", 2018, {{241, "2"}, {27664, "1"}, {27804, "1"}}, {}},
    {"code 6 excuses", 2018, {{241, "2"}, {246, "1"}, {27804, "1"}, New(241, "6")}, {}},
  });
}

TEST(T2Rows241, LinkingValuesNeedTheirDetails) {
  // In 2023 only the third 246 is reported, since the second has 28311 and the first has value 1.
  // In 2024 all three are, whatever their value or details.
  const std::vector<Sent> of246 = {{246, "1"}, New(246, "2"), {28311, "x"}, New(246, "2")};
  ExpectFindings(&ChkT2::CheckRows27803, {
    {"2017", 2017, {{27664, "4"}}, {}},
    {"27664", 2018, {{27664, "3"}, New(27664, "4"), {27804, "1"}},
     {{783, kWarning6, At(27664, 1, 2)}, {851, kWarning6, At(27265, 1, 2)}}},
    {"27664 with all", 2018, {{27664, "4"}, {27804, "1"}, {27265, "x"}, {27803, "x"}}, {}},
    {"246 in 2023", 2023, of246, {{783, kWarning6, At(246, 1, 3)}}},
    {"246 in 2024", 2024, of246,
     {{63000, kWarning6, At(246, 1, 1)}, {63000, kWarning6, At(246, 1, 2)}, {63000, kWarning6, At(246, 1, 3)}}},
  });
}

// The second and third texts of 27808 hold the same characters and differ only in where the blanks
// stand, yet just the second is reported. In 27805 seven letters or digits must be followed by a
// blank or the end; a bar does not end them.
TEST(T2Rows241, TextsHaveTheirForm) {
  const auto linked = [](const char* text) { return std::vector<Sent>{{27664, "1"}, {27805, text}}; };
  const std::vector<Finding> wrong = {{785, kError5, At(27805)}};
  ExpectFindings(&ChkT2::CheckRows27803, {
    {"27808", 2018, {{27808, "one"}, New(27808, "one  abc"), New(27808, "one a bc")}, {{784, kError5, At(27808, 2)}}},
    {"seven, and more text", 2018, linked("ab12345 and more"), {}},
    {"six", 2018, linked("ab1234-5"), wrong},
    {"eight", 2018, linked("ab123456"), wrong},
    {"a bar", 2018, linked("ab12345|"), wrong},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
