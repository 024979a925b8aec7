/*
 * Tests T1 codes that call for another keyword, a 12502 status or a limit, and those that rule
 * something out. Most rules start or end with a tax year, so neighbouring years appear as pairs.
 * Besides the keywords sent, some checks read state that a case's setup prepares: the settings
 * file, g_PartnerFacts and g_FirmBlock.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "checks/t1/chk_t1.h"
#include "keywords/store/client_ctx.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// Replaces the whole settings file. The temporary stream is destroyed at the end of the statement,
// which flushes and closes the file before a check reads it.
void WriteSetup(const char* lines) { std::ofstream(g_DataFolder + "/setup.txt") << lines; }

// clang-format off
TEST(CodeConditions, CodesNeedTheirReturnStatusFrom2019) {
  const std::vector<Sent> codes = {{13552, "1"}, New(13552, "6"), New(13552, "2"), {7004, "1"},
                                   {12947, "1"}, {"12502(52)", "x"}, {16457, "1"}};
  // Of the three 13552 codes, the 6 in second place is the one reported in 2019. Status 33 or an
  // entry in 14759 settles 7004.
  ExpectFindings(&ChkT1::CheckCodes13552, {
    {"2018", 2018, codes, {}},
    {"2019", 2019, codes, {{139, kWarning2, At(13552, 2)}, {578, kWarning2, At(16457)}, {579, kWarning2, At(7004)}}},
    {"with the statuses", 2019,
     {{13552, "2"}, {7004, "1"}, {"12502(40)", "x"}, {"12502(33)", "x"}}, {}},
    {"14759 excuses 7004", 2019, {{7004, "1"}, {14759, "2"}}, {}},
  });
}

TEST(CodeConditions, TheSettingsDecideFor7004) {
  const auto on = [] { WriteSetup("801 = 1\n5943 = 1\n"); };
  // With both settings at 1, a missing 7004 is reported as well as one with code 4. Changing 801
  // to 2 turns the rule off, and without settings even code 4 passes.
  ExpectFindings(&ChkT1::CheckCodes13552, {
    {"no value", 2019, {}, {{579, kWarning2, At(7004)}}, on},
    {"code 4", 2019, {{7004, "2"}, New(7004, "4")}, {{579, kWarning2, At(7004, 2)}}, on},
    {"status 33", 2019, {{"12502(33)", "x"}}, {}, on},
    {"801 is 2", 2019, {}, {}, [] { WriteSetup("801 = 2\n5943 = 1\n"); }},
    {"no settings", 2019, {{7004, "4"}}, {}},
  });
}

TEST(CodeConditions, AmountsHaveALimitInTheirRowFrom2022) {
  const std::vector<Sent> above = {{15829, "500"}, {14090, "400"}, {15909, "0.01"}, {15908, "0"}};
  // A limit of 0 is a real limit, so 0.01 exceeds it; an empty stored 15908 is no limit, so 1
  // passes. Equality is allowed.
  ExpectFindings(&ChkT1::CheckCodes13552, {
    {"2021", 2021, above, {}},
    {"2022", 2022, above, {{610, kWarning2, At(15829)}, {611, kWarning2, At(15909)}}},
    {"equal, and without a limit", 2022, {{15829, "500"}, {14090, "500"}, {15909, "1"}, Stored(At(15908), "")}, {}},
  });
}

TEST(CodeConditions, CodesNeedOtherEntries) {
  // Codes 5 and 4 would both qualify, but the finding goes to the first of them, in second place.
  // A 16061 with code 49 lifts the requirement.
  ExpectFindings(&ChkT1::CheckKw16048, {
    {"the first only", 2019, {{16048, "1"}, New(16048, "5"), New(16048, "4")}, {{263, kWarning2, At(16048, 2)}}},
    {"with code 49", 2019, {{16048, "4"}, {16061, "49"}}, {}},
    {"2018", 2018, {{16048, "4"}}, {}},
  });
  ExpectFindings(&ChkT1::CheckKw12419, {
    {"2000", 2000, {{12419, "1"}, New(12419, "5")}, {{639, kWarning2, At(12419)}}},
    {"with 12716", 2000, {{12419, "2"}, {12716, "x"}}, {}},
    {"2001", 2001, {{12419, "2"}}, {}},
  });
  // With 703 "1" the finding lands on 12508, not on 13301, and 14096 prevents it.
  ExpectFindings(&ChkT1::CheckKw13301, {
    {"Quebec", 2024, {{703, "1"}, {12508, "1"}, {13301, "5"}}, {{433, kWarning2, At(12508)}}},
    {"with 14096", 2024, {{703, "1"}, {12508, "1"}, {13301, "5"}, {14096, "5"}}, {}},
    {"elsewhere", 2024, {{703, "7"}, {12508, "1"}, {13301, "5"}}, {}},
  });
  ExpectFindings(&ChkT1::CheckKw7004, {
    {"code 10", 2024, {{7004, "1"}, New(7004, "10")}, {{987, kWarning2, At(7004, 2)}}},
  });
}

TEST(CodeConditions, PartnersDoNotBothClaim) {
  // Sets all three flags at once, as if the partner claimed everything. The member's own keywords
  // are still needed for a finding, as the last case shows.
  const auto partnerClaims = [] { g_PartnerFacts.has14038 = g_PartnerFacts.has15043 = g_PartnerFacts.has15085 = true; };
  const std::vector<Sent> claims = {{14038, "1"}, {15043, "1"}, {15085, "1"}};
  ExpectFindings(&ChkT1::CheckKw14038, {
    {"both", 2024, claims, {{973, kWarning2, At(14038)}, {77, kError5, At(15043)}, {77, kError5, At(15085)}},
     partnerClaims},
    {"the member", 2024, claims, {}},
    {"the partner", 2024, {}, {}, partnerClaims},
  });
}

TEST(CodeConditions, FirmEditionsReportClientsWhoAreUnder18Today) {
  const auto firm = [] { g_FirmBlock.name = "Quorvel Tax"; };
  // A birth date in 2099 keeps this client under 18 whatever day the test runs, because the check
  // goes by today's date and not by the tax year.
  const std::vector<Sent> minor = {{108, "10-06-2099"}, {12503, "2"}, New(12503, "1")};
  // Code 1 is reported although code 2 comes before it in the input. The client born in 2000 was
  // 13 in the tax year 2013 but is an adult today, so nothing is expected.
  ExpectFindings(&ChkT1::CheckUnder18, {
    {"code 1 comes first", 2013, minor, {{992, kError1, At(12503, 2)}}, firm},
    {"2014", 2014, minor, {}, firm},
    {"a minor then, but not today", 2013, {{108, "10-06-2000"}, {12503, "2"}}, {}, firm},
    {"no birth date", 2013, {{12503, "2"}}, {}, firm},
    {"no firm edition", 2013, minor, {}, [] { g_FirmBlock = {}; }},
  });
}

TEST(CodeConditions, CodesCallForKeywordsOrRuleThemOut) {
  // The code compares as a number, so "03" counts as 3. Row 1 has its 12595; row 2 lacks one and
  // is marked.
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

TEST(CodeConditions, OneFirmWants15918) {
  // Assigning the whole block resets the members not named here, so nothing set earlier carries
  // over.
  const auto firm = [] { g_FirmBlock = {.code = "1002", .suffix = '1'}; };
  const std::vector<Sent> slip = {{15079, "1"}, {"12512(115)", "1"}};
  // The finding is placed on 15918, the keyword the slip lacks.
  ExpectFindings(&ChkT1::CheckKw15918, {
    {"2017", 2017, slip, {}, firm},
    {"2018", 2018, slip, {{795, kError1, At(15918)}}, firm},
    {"another firm", 2018, slip, {}, [] { g_FirmBlock = {}; }},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
