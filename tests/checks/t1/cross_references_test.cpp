/*
 * Tests T1 checks in which keywords refer to each other: the two ends of a period, the number
 * lists of 13241 and 13250, and 12850 with code 1 of 12851. Where a counterpart is absent, the
 * finding may be placed on the keyword that is missing.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
std::vector<Sent> Period(const char* start, const char* end) {
  // Code 1 holds the start and code 2 the end, both in one 13952 row; split over two rows they
  // would not form a period.
  return {{13952, "x"}, {"13958(1)", start}, {"13958(2)", end}};
}

TEST(CrossReferences, APeriodOf13958MeetsTheTaxYear) {
  const std::vector<Sent> code32 = {{15079, "1"}, {"12512(1)", "1"}, {"12512(32)", "1"}};
  // One shared day is enough, so a period ending 01-01-2024 or starting 31-12-2024 meets 2024. The
  // reversed period also lies outside the year, yet 478 is its sole finding. Dates must be
  // compared by year, month and day: as text, "01-03-2023" would sort before "28-02-2023". For
  // code 32 the program version chooses between 481 and 762.
  ExpectFindings(&ChkT1::CheckDates13952, {
    {"its last day", 2024, Period("01-01-2023", "01-01-2024"), {}},
    {"its first day", 2024, Period("31-12-2024", "01-01-2025"), {}},
    {"before", 2024, Period("01-01-2023", "31-12-2023"), {{479, kWarning2, At(13958)}}},
    {"after", 2024, Period("01-01-2025", "01-01-2025"), {{479, kWarning2, At(13958)}}},
    {"backwards", 2024, Period("01-03-2023", "28-02-2023"), {{478, kWarning2, At(13958)}}},
    {"the ends in two rows", 2024, {{13952, "x"}, {"13958(1)", "01-01-2024"}, New(13952, "y"), {"13958(2)", "01-02-2024"}},
     {{480, kWarning2, At(13958)}, {480, kWarning2, At(13958, 2)}}},
    {"code 32", 2024, code32, {{481, kWarning2, At(12512, 1, 2)}}},
    {"an old program", 2024, code32, {{762, kWarning2, At(12512, 1, 2)}}, [] { g_ProgramVersion = 1010; }},
  });
}

TEST(CrossReferences, Keywords13241And13250HoldTheSameNumbers) {
  // "05" and "5" match by value. In the second case row 1 lacks 13250 and row 2 lacks 13241, so
  // each gap is marked in its own row.
  ExpectFindings(&ChkT1::CheckKw13233, {
    {"numbers, not texts", 2024, {{13233, "x"}, {13241, "05"}, {13250, "5"}}, {}},
    {"each lacks one", 2024, {{13233, "x"}, {13241, "5"}, New(13233, "y"), {13250, "6"}},
     {{938, kWarning2, At(13241, 2)}, {939, kWarning2, At(13250)}, {940, kWarning2, At(13241)}}},
  });
}

TEST(CrossReferences, Keyword12850ComesWithCode1Of12851) {
  // A 12851 with another code does not satisfy the rule, so 748 marks 12850 on the second slip.
  ExpectFindings(&ChkT1::CheckKw12850, {
    {"both", 2024, {{703, "1"}, {15079, "1"}, {12850, "1"}, {"12851(1)", "1"}}, {}},
    {"another code", 2024, {{703, "1"}, {15079, "1"}, New(15079, "2"), {12850, "1"}, {"12851(2)", "1"}}, {{748, kWarning2, At(12850, 2)}}},
    {"no 12850", 2024, {{703, "1"}, {15079, "1"}, New(15079, "2"), {"12851(1)", "1"}}, {{749, kWarning2, At(12851)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
