/*
 * Checks the entity keywords of three return types: the status that some codes of 28903 need,
 * identifiers that repeat, keys that disagree with their numbers, and details that are absent. A
 * case sends keywords in order, and that order matters, because a new 26370, 28522 or 29009
 * decides which row or entity the following keywords belong to. The later T3 and T5013 tests put
 * the same kinds of rule to those returns' own keywords.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "checks/t3/chk_t3.h"
#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(ReportingEntities, EachReturnTypeHasItsCodesThatNeedStatus60) {
  // One list serves three return types, and each picks a different entry: T2 reports "1" in third
  // place, T3 "2" in second and T5013 "22" in first.
  const std::vector<Sent> codes = {New(28903, "22"), New(28903, "2"), New(28903, "1")};
  ExpectFindings(&ChkT2::CheckCode12502With28903, {
    {"2018", 2018, codes, {}},
    {"2019", 2019, codes, {{577, kWarning2, At(28903, 3)}}},
    {"status 60", 2024, {{28903, "6"}, {"12502(60)", "x"}}, {}},
    {"the first is marked", 2024, {{28903, "6"}, New(28903, "1"), Marked(At(28903))}, {}},
  });
  ExpectFindings(&ChkT3::CheckCode12502With28903, {{"trust", 2019, codes, {{577, kWarning2, At(28903, 2)}}}});
  ExpectFindings(&ChkT5013::CheckCode12502With28903, {{"partnership", 2019, codes, {{577, kWarning2, At(28903)}}}});
}

TEST(ReportingEntities, IdentifiersDoNotRepeat) {
  // Identifiers match without regard to case, so "1rc1" repeats the filer's "1RC1" and "a" repeats
  // "A". The extra text appears where the match is the filer's own number. Scope differs by
  // keyword: 29001 may recur under another 26370, but 28966 may not. For 30713 the code of 28522
  // counts: the entries under code 9, first and third, clash with each other, while the one under
  // 10 and the two under 8 stay silent.
  ExpectFindings(&ChkT2::CheckReportingEntities, {
    {"the filer's", 2021,
     {{20120, "1"}, {20030, "1RC1"}, {26370, "3"}, {28522, "1"}, {28999, "1rc1"}, {29000, "1RC1"},
      {29009, "x"}, {29011, "1RC1"}},
     {{256, kError5, At(28999), " and BUSINESS-NUMBER"}, {248, kError5, At(29011, 2), " and BUSINESS-NUMBER"}}},
    {"a province's", 2024, {{"20120(2)/20030", "1RC1"}, {26370, "3"}, {28522, "1"}, {28999, "1RC1"}}, {}},
    {"the twin's link chooses", 2024, {{26370, "3"}, {28522, "1"}, {29001, "a"}, {29009, "x"}, {29001, "A"}},
     {{248, kError5, At(29001)}, {256, kError5, At(29001, 2)}}},
    {"other rows", 2024, {{26370, "3"}, {29009, "x"}, {29001, "a"}, New(26370, "4"), {29009, "y"}, {29001, "a"}}, {}},
    {"28966 in any row", 2024, {{26370, "3"}, {29009, "x"}, {28966, "a"}, New(26370, "4"), {29009, "y"}, {28966, "a"}},
     {{256, kError5, At(28966)}, {256, kError5, At(28966, 2)}}},
    {"30713 by code", 2024,
     {{26370, "3"}, {28522, "9"}, {30713, "a"}, New(28522, "10"), {30713, "a"}, New(28522, "9"), {30713, "A"},
      New(28522, "8"), {30713, "a"}, New(28522, "8"), {30713, "a"}},
     {{256, kError5, At(30713)}, {256, kError5, At(30713, 3)}}},
    {"26390, then 29006", 2024,
     {{26370, "3"}, {28522, "1"}, {26390, "a"}, {29006, "1"}, New(28522, "2"), {26390, "a"}, {29006, "1"}},
     {{249, kError5, At(26390)}, {249, kError5, At(26390, 2)}, {249, kError5, At(29006)}, {249, kError5, At(29006, 2)}}},
  });
}

TEST(ReportingEntities, KeysAndNumbersGoTogether) {
  // Builds one entity with two key pairs, a/b and A/secondKey, and a number for each pair, 5 and
  // the given one. The arguments alone decide whether keys and numbers agree.
  const auto entity = [](const char* secondKey, const char* number) -> std::vector<Sent> {
    return {{26370, "3"}, {28522, "1"}, {30713, "a"}, {28972, "b"}, {28971, "5"},
            {26390, "A"}, {29005, secondKey}, {29006, number}};
  };
  // Keys compare without case and numbers by value, so "B" with "05" equals "b" with "5". Equal
  // keys with different numbers give 255, and equal numbers with different keys give 268, in both
  // cases on both numbers. Entries with a column such as ":6" are left out, so their differing
  // values change nothing.
  ExpectFindings(&ChkT2::CheckReportingEntities, {
    {"both equal", 2024, entity("B", "05"), {}},
    {"both different", 2024, entity("c", "6"), {}},
    {"other number", 2024, entity("B", "6"), {{255, kWarning6, At(28971)}, {255, kWarning6, At(29006)}}},
    {"other keys", 2024, entity("c", "5"), {{268, kWarning6, At(28971)}, {268, kWarning6, At(29006)}}},
    {"columns take no part", 2024,
     {{20120, "7"}, {26370, "3"}, {28522, "1"}, {30713, "a"}, {"30713:6", "x"}, {28972, "b"}, {"28972:6", "x"},
      {28971, "5"}, {"28971:6", "6"}, {26390, "a"}, {29005, "b"}, {29006, "5"}}, {}},
    {"two entities", 2024,
     {{26370, "3"}, {28522, "1"}, {30715, "a"}, {28983, "b"}, {28984, "1"},
      New(28522, "2"), {30715, "c"}, {28983, "b"}, {28984, "1"}},
     {{268, kWarning6, At(28984)}, {268, kWarning6, At(28984, 2)}}},
  });
}

TEST(ReportingEntities, RowsNeedAnEntityAndAnswersTheirDetails) {
  // Rows 1 and 3 hold codes 2 and 1 without an entity too, yet row 2 with code 8 is the one
  // reported. The escape \351 is the Latin-1 e with an acute accent; an octal escape ends after
  // three digits, so the "c" that follows stays a letter. In the last case 29009 opens the second
  // entity, whose missing 29016 and 29019 are reported at place 2.
  ExpectFindings(&ChkT2::CheckReportingEntities, {
    {"2020", 2020, {{26370, "1"}}, {}},
    {"the first row only", 2021, {{26370, "2"}, New(26370, "8"), New(26370, "1")},
     {{851, kWarning2, At(26370, 2), "KW28965 for Reporting entity in KW28522"}}},
    {"in French", 2024, {{26370, "5"}},
     {{851, kWarning2, At(26370), "KW28965 pour D\351clarant dans KW28522"}}, UseFrench},
    {"details", 2024, {{26370, "1"}, {28522, "1"}, {28965, "x"}, {29014, "1"}, {29009, "x"}, {29014, "1"}, {29015, "x"}},
     {{851, kError5, At(29016, 2)}, {851, kError5, At(29019, 2)}}},
  });
}

TEST(ReportingEntities, OfATrust) {
  // The filer's number T1 is accepted in 31161 but reported in 31164, again without regard to
  // case, and in 31353. In the last case both key pairs are a/b while the numbers are 1 and 2,
  // which gives 255 on both.
  ExpectFindings(&ChkT3::CheckReportingEntities, {
    {"the filer's", 2021, {{30011, "T1"}, {30076, "3"}, {31199, "x"}, {31161, "T1"}, {31164, "t1"}, {31353, "T1"}},
     {{248, kError5, At(31164), " et TRUST-NUMBER"}, {248, kError5, At(31353), " et TRUST-NUMBER"}}, UseFrench},
    {"repeats", 2024,
     {{31194, "a"}, New(31194, "a"), {30076, "3"}, {30710, "10"}, {31351, "a"}, {30713, "a"}, {31198, "1"},
      New(30710, "10"), {31351, "a"}, {30713, "a"}, {31198, "1"}},
     {{256, kError5, At(31351)}, {256, kError5, At(31351, 2)}, {256, kError5, At(31194)}, {256, kError5, At(31194, 2)},
      {256, kError5, At(30713)}, {256, kError5, At(30713, 2)}, {249, kError5, At(31198)}, {249, kError5, At(31198, 2)}}},
    {"details and numbers", 2024,
     {{30076, "1"}, {31199, "x"}, {31200, "1"}, {31202, "x"}, {30713, "a"}, {31182, "b"}, {31195, "1"},
      {30715, "a"}, {31241, "b"}, {31196, "2"}},
     {{851, kError5, At(31201)}, {851, kError5, At(31205)}, {255, kWarning6, At(31195)}, {255, kWarning6, At(31196)},
      {851, kWarning2, At(30076), "KW31355 in KW30710"}}},
  });
}

TEST(ReportingEntities, OfAPartnership) {
  // A repeat has its own code by keyword: 29352 gives 273 at both places, whereas 29421 gives 248
  // for the first entity and 256 for the one after 29404. In the last case the numbers are both 1
  // but the keys are a/b and c/b, so 268 marks both.
  ExpectFindings(&ChkT5013::CheckReportingEntities, {
    {"the filer's", 2021,
     {{20120, "1"}, {20030, "1RZ1"}, {26370, "3"}, {28522, "1"}, {29352, "1RZ1"}, {29353, "1RZ1"},
      {29404, "x"}, {29420, "1RZ1"}, {29422, "1RZ1"}},
     {{256, kError5, At(29353), " and BUSINESS-NUMBER"}, {248, kError5, At(29422, 2), " and BUSINESS-NUMBER"}}},
    {"repeats", 2024, {{26370, "3"}, {28522, "1"}, {29352, "a"}, {29421, "b"}, {29404, "x"}, {29352, "a"}, {29421, "b"}},
     {{273, kError5, At(29352)}, {273, kError5, At(29352, 2)}, {248, kError5, At(29421)}, {256, kError5, At(29421, 2)}}},
    {"details and numbers", 2024,
     {{26370, "5"}, {29404, "x"}, {29377, "1"}, {29423, "a"}, {29364, "b"}, {29372, "1"},
      {26390, "c"}, {29373, "b"}, {29376, "1"}},
     {{851, kError5, At(29378)}, {851, kError5, At(29403)}, {851, kError5, At(29381)}, {268, kWarning6, At(29372)},
      {268, kWarning6, At(29376)}, {851, kWarning2, At(26370), "KW29428 dans KW28522"}}, UseFrench},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
