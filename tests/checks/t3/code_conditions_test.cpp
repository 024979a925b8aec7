/*
 * Covers conditions under which one code calls for another entry or rules one out, spread over
 * CheckRows30705, CheckRows30398, CheckRows30809 and CheckRows30068. The last method has two
 * tests, one for code 36 and one for rules that start in a given year. Findings often stand on an
 * entry that was not sent, at the place where it is expected.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T3Codes, OneEntryCallsForAnother) {
  const Finding no30771 = {851, kWarning2, At(30771), "KW30771"};
  ExpectFindings(&ChkT3::CheckRows30705, {
    {"30705", 2024, {{12002, "1"}, {13635, "Ann"}, {13613, "1"}, {30705, "1"}}, {no30771}},
    {"30706", 2024, {{12489, "2"}, {30616, "5"}, {30706, "1"}}, {no30771}},
    {"given", 2024, {{12489, "2"}, {30616, "5"}, {30706, "1"}, {30771, "x"}}, {}},
  });
  // The third 30800 has 14525 but no 30398, which is expected at 2, after the one already sent,
  // not at 3. The second has no 14525, so nothing is asked of it.
  const std::vector<Sent> instances =
    {{30800, "a"}, {14525, "2"}, {30398, "x"}, New(30800, "b"), New(30800, "c"), {14525, "2"}};
  ExpectFindings(&ChkT3::CheckRows30398, {
    {"2013", 2013, instances, {{1186, kWarning2, At(30398, 2)}}},
    {"2014", 2014, instances, {}},
  });
  // Two rows have code 1 and neither has 30818, yet only the first of them is reported.
  ExpectFindings(&ChkT3::CheckRows30809, {
    {"the first only", 2024, {{30809, "2"}, New(30809, "1"), New(30809, "1")}, {{851, kWarning6, At(30818, 2)}}},
    {"given", 2024, {{30809, "1"}, {30818, "x"}}, {}},
  });
}

TEST(T3Codes, Code36) {
  // Two rows with code 36 in 30929 share one finding. Once 30243 has code 36 too, a missing 30910
  // is reported and 142 is not. A 30910 with code 2 does not count as given. The findings about
  // 30010 and 30927 need 30140 in every row of 30138; one row without it clears them.
  ExpectFindings(&ChkT3::CheckRows30068, {
    {"of 30929", 2024, {{30068, "1"}, {30929, "36"}, New(30068, "1"), {30929, "36"}}, {{142, kWarning2, At(30927)}}},
    {"of 30929, answered", 2024, {{30068, "1"}, {30929, "36"}, {30927, "1"}}, {}},
    {"of both", 2024, {{30243, "36"}, {30068, "1"}, {30929, "36"}}, {{141, kWarning6, At(30910)}}},
    {"no 30910 of code 1", 2024,
     {{30010, "18"}, {30243, "36"}, {30138, "1"}, {30221, "1"}, New(30138, "1"), {30910, "2"}, {30927, "1"}},
     {{141, kWarning6, At(30910, 2)}, {191, kWarning2, At(30927)}}},
    {"all with 30140", 2024, {{30010, "19"}, {30243, "36"}, {30138, "1"}, {30910, "1"}, {30140, "1"}},
     {{851, kWarning6, At(30141)}, {143, kWarning2, At(30010)}, {142, kWarning2, At(30927)}}},
    {"one without", 2024,
     {{30243, "36"}, {30138, "1"}, {30910, "1"}, {30140, "1"}, {30141, "130692544"},
      New(30138, "1"), {30910, "1"}, {30141, "046454286"}}, {}},
  });
}

TEST(T3Codes, RulesOfLaterYears) {
  // 14521 and 14522 are both sent but in different rows, so each row lacks its other half. 30265
  // has no 30264 at all.
  const std::vector<Sent> halves = {{14522, "x"}, New(14521, "x"), {30110, "1"}, {30265, "x"}};
  // Only the second 30001 has details. The two findings of 2025 share one place in its row,
  // although it has three entries of 30062.
  const std::vector<Sent> persons =
    {{30001, "a"}, New(30001, "b"), {30243, "18"}, {30062, "1"}, {30015, "2"}, New(30062, "2"), New(30062, "3")};
  ExpectFindings(&ChkT3::CheckRows30068, {
    {"pairs in 2016", 2016, halves, {}},
    {"pairs in 2017", 2017, halves, {{851, kError5, At(14521)}, {851, kError5, At(14522, 2)}, {851, kError5, At(30264)}}},
    {"a limit", 2022, {{30077, "1"}, {28532, "10"}, {28533, "12"}}, {{610, kWarning2, At(28533)}}},
    {"31455", 2024, {{30243, "1"}, {30044, "34"}}, {{851, kWarning2, At(31455), "KW31455"}}},
    {"persons in 2024", 2024, persons, {}},
    {"persons in 2025", 2025, persons, {{143, kWarning2, At(30062, 2)}, {143, kWarning2, At(30062, 2)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
