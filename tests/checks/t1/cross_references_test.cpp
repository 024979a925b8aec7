#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
std::vector<Sent> Period(const char* start, const char* end) {
  return {{13952, "x"}, {"13958(1)", start}, {"13958(2)", end}};
}

TEST(CrossReferences, APeriodOf13958MeetsTheTaxYear) {
  const std::vector<Sent> code32 = {{15079, "1"}, {"12512(1)", "1"}, {"12512(32)", "1"}};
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
  ExpectFindings(&ChkT1::CheckKw13233, {
    {"numbers, not texts", 2024, {{13233, "x"}, {13241, "05"}, {13250, "5"}}, {}},
    {"each lacks one", 2024, {{13233, "x"}, {13241, "5"}, New(13233, "y"), {13250, "6"}},
     {{938, kWarning2, At(13241, 2)}, {939, kWarning2, At(13250)}, {940, kWarning2, At(13241)}}},
  });
}

TEST(CrossReferences, Keyword12850ComesWithCode1Of12851) {
  ExpectFindings(&ChkT1::CheckKw12850, {
    {"both", 2024, {{703, "1"}, {15079, "1"}, {12850, "1"}, {"12851(1)", "1"}}, {}},
    {"another code", 2024, {{703, "1"}, {15079, "1"}, New(15079, "2"), {12850, "1"}, {"12851(2)", "1"}}, {{748, kWarning2, At(12850, 2)}}},
    {"no 12850", 2024, {{703, "1"}, {15079, "1"}, New(15079, "2"), {"12851(1)", "1"}}, {{749, kWarning2, At(12851)}}},
  });
}

TEST(CrossReferences, CodesCallForKeywordsOrRuleThemOut) {
  ExpectFindings(&ChkT1::CheckKw12033, {
    {"the second row", 2024, {{12033, "3"}, {12595, "2020"}, New(12033, "03"), New(12033, "2")}, {{676, kWarning2, At(12033, 2)}}},
  });
  ExpectFindings(&ChkT1::CheckKw14298, {
    {"code 1", 2024, {{12574, "1"}, {14299, "x"}}, {{866, kWarning2, At(14298)}}},
    {"code 3", 2024, {{12574, "3"}, {14299, "x"}}, {}},
  });
  ExpectFindings(&ChkT1::CheckCode12502With16596, {
    {"2018", 2018, {{16596, "2"}}, {}},
    {"2019", 2019, {{16596, "2"}}, {{577, kWarning2, At(16596)}}},
    {"with the status", 2019, {{16596, "2"}, {"12502(60)", "x"}}, {}},
  });
}

TEST(CrossReferences, OneFirmWants15918) {
  const auto firm = [] { g_FirmBlock = {.code = "1002", .suffix = '1'}; };
  const std::vector<Sent> slip = {{15079, "1"}, {"12512(115)", "1"}};
  ExpectFindings(&ChkT1::CheckKw15918, {
    {"2017", 2017, slip, {}, firm},
    {"2018", 2018, slip, {{795, kError1, At(15918)}}, firm},
    {"another firm", 2018, slip, {}, [] { g_FirmBlock = {}; }},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
