/*
 * Runs four ChkT1 checks on tables in which a row gives a label, a year, the entries to send and
 * the findings to expect. An empty list of findings is an expectation too: the check has to stay
 * silent. Age follows from the birth date in 108 and the row's year, so neighbouring rows often
 * differ in the year alone. An optional fifth member is a function that sets global state, here
 * g_PartnerFacts.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "keywords/store/client_ctx.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
const Sent kQuebec = {703, "1"};
// Reaches 16 in 1995, 17 in 1996, 18 in 1997 and 23 in 2002; another date would shift the ages
// that the rows below depend on.
const Sent kBorn1979 = {108, "01-06-1979"};

TEST(ProvincialRules, Keyword13706CallsForOthers) {
  // Of the two 13706 instances, it is the second that is reported for 11019. The 14589 is accepted
  // in 2003 and draws 42 in 2004.
  const std::vector<Sent> inQuebec = {kQuebec, {13706, "1"}, New(13706, "1"), {14589, "1"}};
  ExpectFindings(&ChkT1::CheckKw13706, {
    {"16", 1995, {kBorn1979, {13706, "2"}}, {}},
    {"17", 1996, {kBorn1979, {13706, "2"}}, {{950, kWarning2, At(13706)}}},
    {"one dollar", 2024, {kBorn1979, {13706, "1"}}, {}},
    {"Quebec, 2003", 2003, inQuebec, {{41, kWarning2, At(11019, 2)}}},
    {"Quebec, 2004", 2004, inQuebec, {{42, kWarning2, At(14589)}, {41, kWarning2, At(11019, 2)}}},
    {"14080 serves too", 2024, {kQuebec, {13706, "1"}, {14589, "1"}, {14080, "x"}}, {}},
  });
}

TEST(ProvincialRules, CodesGoByProvince) {
  // Aged 15 in 2007, 17 in 2009 and 18 in 2010, so the same entries pass, fail and pass again.
  const std::vector<Sent> ontario = {{703, "6"}, {108, "01-06-1992"}, {17038, "3"}};
  ExpectFindings(&ChkT1::CheckKw17038, {
    {"Ontario, 15", 2007, ontario, {}},
    {"Ontario, 17", 2009, ontario, {{984, kWarning2, At(14262)}}},
    {"Ontario, 2010", 2010, ontario, {}},
    {"province 10", 2024, {{703, "10"}, {17038, "4"}, New(17038, "3"), {13187, "x"}},
     {{636, kWarning2, At(17038)}, {633, kWarning2, At(17038, 2)}, {634, kWarning2, At(13187)}}},
    {"province 9", 2024, {{703, "9"}, {13187, "x"}}, {}},
    {"negative under code 8", 2024, {{14284, "7"}, {14403, "-1"}, New(14284, "8"), {14403, "-1"}}, {{969, kWarning2, At(14284, 2)}}},
  });
}

TEST(ProvincialRules, Keyword13413IsAskedOfAdultsInQuebec) {
  // Finding 401 keeps its number while its severity rises from kWarning6 in 2002 to kError5 in
  // 2003.
  ExpectFindings(&ChkT1::CheckPartnerKw13413, {
    {"17", 1997, {kQuebec, {108, "01-06-1980"}}, {}},
    {"2002", 2002, {kQuebec, kBorn1979}, {{401, kWarning6, At(13413)}}},
    {"2003", 2003, {kQuebec, kBorn1979}, {{401, kError5, At(13413)}}},
    {"with 12174", 2024, {kQuebec, kBorn1979, {12174, "1"}}, {}},
    {"ruled out anywhere", 2024, {{703, "6"}, {13413, "1"}, {12574, "3"}}, {{410, kWarning2, At(13413)}}},
    {"code 11 in 1997", 1997, {kQuebec, kBorn1979, {13413, "11"}}, {{406, kWarning2, At(13415)}}},
    {"code 11 in 1998", 1998, {kQuebec, kBorn1979, {13413, "11"}}, {}},
  });
}

TEST(ProvincialRules, Keywords13413And13990AgreeWithThePartners) {
  // Assigns the whole object, so a flag not named here falls back to its default instead of
  // keeping what an earlier row had set.
  const auto partnerCovers = [] { g_PartnerFacts = {.has13990or14056 = true, .kw13990Is14to16 = true}; };
  const std::vector<Sent> both = {kQuebec, kBorn1979, {12508, "1"}, {13413, "1"}, {13990, "15"}};
  ExpectFindings(&ChkT1::CheckPartnerKw13413, {
    {"covered", 2024, {kQuebec, kBorn1979}, {}, partnerCovers},
    {"twice", 2024, both, {{402, kWarning2, At(13413)}, {403, kWarning2, At(13990)}}, partnerCovers},
    {"after change 4", 2024, {kQuebec, kBorn1979, {12100, "4"}}, {{405, kWarning2, At(13990)}}, partnerCovers},
    {"the partner's own", 2024, both, {{405, kWarning2, At(13990)}, {404, kWarning2, At(13990)}},
     [] { g_PartnerFacts = {.partnerFlag = true, .has13413 = true}; }},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
