/*
 * Tests which entries ChkT3::CheckRequiredInfo asks for, mostly as follow-ups to answers already
 * given. Most tables go through EachWith, which joins kBasics to each case; without those entries
 * the findings for 102, 30010 and 30039 would turn up everywhere and hide the rule under test. The
 * year matters too, since the reporting rules are silent in 2022 and apply in 2023.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
const std::vector<Sent> kBasics = {{102, "Maple Trust"}, {30010, "2"}, {30039, "1"}, {31420, "1"}};

// An answer of 1 asks for its follow-up in its own row, so the second 30062 lacks 30486 while the
// first, answered with 2, lacks nothing. 31401 works beside 30179 but asks for nothing beside
// 30062.
TEST(T3RequiredInfo, BasicsAndFollowUps) {
  ExpectFindings(&ChkT3::CheckRequiredInfo, {
    {"nothing", 2022, {}, {{851, kError5, At(102)}, {851, kError5, At(30010)}, {851, kError5, At(30039)}}},
  });
  ExpectFindings(&ChkT3::CheckRequiredInfo, EachWith(kBasics, {
    {"answers of 1", 2022,
     {{30062, "1"}, {31395, "2"}, New(30062, "1"), {31395, "1"}, {30179, "x"}, {30524, "x"}, {31401, "1"},
      {30771, "x"}, {31402, "1"}},
     {{851, kError5, At(30486, 2)}, {851, kError5, At(30217)}, {851, kError5, At(30772)}}},
    {"31401 of another table", 2022, {{30062, "1"}, {31401, "1"}}, {}},
  }));
}

TEST(T3RequiredInfo, SomebodyIsReportedFrom2023) {
  // Code 3 of 31365 brings two findings, one plain and one for Quebec; code 1 with 31367 brings
  // the Quebec one alone. In the French text \351 is the Latin-1 é. An octal escape ends after
  // three digits, whereas a hexadecimal one would swallow the letters "bec" that follow.
  ExpectFindings(&ChkT3::CheckRequiredInfo, EachWith(kBasics, {
    {"nobody", 2023, {{31365, "3"}, {31366, "1"}},
     {{327, kWarning6, At(31365)}, {327, kWarning6, At(31365), " for Quebec"}}},
    {"Quebec only", 2023, {{31365, "1"}, {31367, "1"}}, {{327, kWarning6, At(31365), " pour Qu\351bec"}}, UseFrench},
    {"somebody", 2023,
     {{31365, "3"}, {31366, "1"}, {30771, "x"}, {31364, "5"}, {31445, "1"}, {31405, "x"}, {30779, "x"}, {31403, "x"}},
     {}},
    {"31368", 2023, {{31365, "3"}, {31366, "1"}, {31368, "x"}}, {}},
    {"2022", 2022, {{31365, "3"}, {31366, "1"}}, {}},
  }));
}

TEST(T3RequiredInfo, ReportedPersonsNeedTheirParticularsAndADetail) {
  // Two findings are kept apart: 723 for missing particulars and 328 for a missing detail. What
  // counts as a detail depends on the code of 30138: 31398 will do for code 1 but not for code 9,
  // and a SIN will do for code 1 but not for code 5. That is why near-identical rows stand side by
  // side and only one of them is reported.
  ExpectFindings(&ChkT3::CheckRequiredInfo, EachWith(kBasics, {
    {"31362", 2023, {{30062, "1"}, {30016, "x"}, {30019, "x"}, {31362, "4"}, {31391, "x"}, New(30062, "1"), {31362, "1"}},
     {{723, kWarning2, At(30015, 2)}, {328, kWarning2, At(30470, 2)}}},
    {"31363", 2023, {{30179, "x"}, {30524, "x"}, {31363, "1"}, {30015, "1"}},
     {{723, kWarning2, At(30018)}, {328, kWarning2, At(30522)}}},
    {"31364 and 31380", 2023, {{30771, "x"}, {31364, "2"}, {31407, "x"}, {31380, "2"}, {31413, "x"}},
     {{723, kWarning2, At(30778)}, {328, kWarning2, At(30773)}, {723, kWarning2, At(31378)}}},
    {"code 3 is not reported", 2023, {{30771, "x"}, {31364, "3"}}, {}},
    {"31361 does not take 30019", 2023, {{30138, "9"}, {31361, "2"}, {30143, "x"}, {30139, "x"}, {30015, "1"}, {30019, "x"}},
     {{723, kWarning2, At(30018)}}},
    {"the code of 30138 picks the details", 2023,
     {{30138, "9"}, {31361, "1"}, {30139, "x"}, {30016, "x"}, {30017, "x"}, {31398, "x"},
      New(30138, "1"), {31361, "1"}, {30139, "x"}, {30016, "x"}, {30017, "x"}, {31398, "x"},
      New(30138, "5"), {31361, "1"}, {30139, "x"}, {30016, "x"}, {30017, "x"}, {31415, "x"}},
     {{328, kWarning2, At(30138)}}},
    {"a SIN is a detail of an individual", 2023,
     {{30138, "1"}, {31361, "1"}, {30141, "130692544"}, New(30138, "5"), {31361, "1"}, {30141, "130692544"}},
     {{328, kWarning2, At(30138, 2)}}},
  }));
}
// clang-format on

}  // namespace
}  // namespace kvw1z
