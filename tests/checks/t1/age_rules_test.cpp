/*
 * Exercises CheckAgeRules13404 and CheckUnder18Married, where the outcome depends on the age
 * reached in the tax year. Ages come from the birth date in 108, from g_PartnerFacts filled by a
 * case's setup, or from 12410 for a partner outside the file. The amounts of 13404 rows, 12688 and
 * 14176 are also held against their counterparts and totals.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "keywords/store/client_ctx.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
const Sent k13351 = {13351, "9000"};

TEST(AgeRules, AmountsEndAtTheAgeLimit) {
  // The tax year minus 1935 gives the age, so 2004 to 2007 run from 69 to 72. The entry k13351 is
  // there to keep finding 270 out of these cases.
  const std::vector<Sent> born1935 = {{108, "01-06-1935"}, {13404, "1"}, {"13405(3)", "1"}, {"13405(4)", "1"}, k13351};
  const std::vector<Sent> partners = {{13404, "1"}, New(13404, "2"), {"13405(4)", "1"}, {"13406(1)", "1"}, k13351};
  const std::vector<Sent> only12688 = {{108, "01-06-1922"}, {12686, "5"}, {12688, "5"}, {12689, "5"}};
  // The limit moves with the year: at 70 there is a finding in 2005 but none in 2007. In 2006, at
  // 71, codes 3 and 4 of 13405 get different findings, 948 on the first and 52 on the second. A
  // row with 13404 "2" goes by the partner's age, which is why row 2 is marked.
  ExpectFindings(&ChkT1::CheckAgeRules13404, {
    {"69", 2004, born1935, {}},
    {"70 before 2007", 2005, born1935, {{948, kWarning2, At(13405)}}},
    {"71 before 2007", 2006, born1935, {{52, kWarning2, At(13405, 1, 2)}, {948, kWarning2, At(13405)}}},
    {"72", 2007, born1935, {{52, kWarning2, At(13405)}}},
    {"70 in 2007", 2007, {{108, "01-06-1937"}, {13404, "1"}, {"13405(4)", "1"}, k13351}, {}},
    {"no row", 1994, only12688, {{948, kWarning2, At(12688)}}},
    {"a partner of 71", 2024, partners, {{53, kWarning2, At(13405, 2)}}, [] { g_PartnerFacts.partnerAge = 71; }},
    {"a partner of 70", 2006, partners, {{949, kWarning2, At(13406, 2)}}, [] { g_PartnerFacts.partnerAge = 70; }},
    {"a partner outside the file", 2024, {{12508, "1"}, {12410, "01-06-1950"}, {13404, "2"}, {"13406(1)", "1"}, k13351},
     {{53, kWarning2, At(13406)}}},
  });
}

TEST(AgeRules, SomeKeywordsGoByAgeAndProvince) {
  const std::vector<Sent> quebec = {{108, "01-06-1948"}, {703, "1"}, {13610, "1"}, {17040, "x"}, {12327, "x"}};
  // Born in 1948, the client is 55 in 2003 and 60 in 2008. With 703 "1" the 12327 entry does not
  // prevent 658, but with 703 "6" it does.
  ExpectFindings(&ChkT1::CheckAgeRules13404, {
    {"54", 2002, quebec, {}},
    {"55", 2003, quebec, {{638, kWarning2, At(13610)}}},
    {"59, after 2003", 2007, quebec, {}},
    {"60", 2008, quebec, {{658, kWarning2, At(17040)}}},
    {"71", 2019, quebec, {}},
    {"12327 serves elsewhere", 2008, {{108, "01-06-1948"}, {703, "6"}, {17040, "x"}, {12327, "x"}}, {}},
  });
}

TEST(AgeRules, AmountsNeedTheirCounterparts) {
  // Amounts count to the cent: three times 10.10 covers 30.30, while 10 does not cover 10.01. A
  // 13404 "5" row needs 13351 even when it holds nothing else, so the absent keyword is marked in
  // row 2.
  ExpectFindings(&ChkT1::CheckAgeRules13404, {
    {"13100 is covered", 2024, {{15079, "1"}, {13100, "30.30"}, {13208, "10.10"}, {12240, "10.10"}, {12315, "10.10"}}, {}},
    {"by a cent too little", 2024, {{15079, "1"}, New(15079, "2"), {13100, "10.01"}, {13208, "10"}}, {{667, kWarning2, At(13100, 2)}}},
    {"no 13351", 2024, {{13404, "1"}, {"13405(3)", "1"}, {"13406(1)", "1"}}, {{270, kWarning2, At(13406)}}},
    {"none in its row", 2024, {{13404, "1"}, {"13405(3)", "1"}, New(13404, "5")}, {{270, kWarning2, At(13351, 2)}}},
    {"code 3 above code 2", 2024, {{13404, "1"}, {"13406(2)", "5"}, {"13406(3)", "6"}, k13351}, {{283, kWarning2, At(13406)}}},
  });
}

TEST(AgeRules, Keywords12688And14176StayWithinTheMembersTotal) {
  const std::vector<Sent> slip = {{12461, "1"}, {"11034(1)", "100"}, {13397, "50"}, {14176, "100.10"}};
  // The slip's 14176 of 100.10 passes in 2014, when 11034 counts, but exceeds the 50 of 13397 that
  // applies in 2013. In the 1994 case 14404 gives a limit of 4: 12688 at 6 and 12689 at 5 both
  // exceed it, and 286 follows because 6 is also above 5.
  ExpectFindings(&ChkT1::CheckAgeRules13404, {
    {"no total", 1995, {{14176, "1"}}, {{971, kWarning2, At(14176)}}},
    {"11034 counts from 2014", 2014, slip, {}},
    {"13397 before", 2013, slip, {{972, kWarning2, At(14176)}}},
    {"both above", 2024, {{13404, "1"}, {"13405(5)", "4"}, k13351, {12686, "5"}, {12688, "5"}, {12689, "5"}, {14176, "5"}},
     {{291, kWarning2, At(12688)}}},
    {"12688 alone", 2024, {{12688, "5"}},
     {{284, kError1, At(12686)}, {284, kError1, At(12689)}, {290, kWarning2, At(12688)}, {285, kWarning2, At(12688)}}},
    {"14404 stands in for 12686", 1994, {{14404, "4"}, {12688, "6"}, {12689, "5"}},
     {{285, kWarning2, At(12688)}, {285, kWarning2, At(12689)}, {286, kWarning2, At(12688)}}},
  });
}

TEST(AgeRules, AMinorsMaritalStatusIsReportedWhenItIsSet) {
  const Sent birth = Stored(At(108), "01-06-2007");
  // The birth date is already stored, so sending 701 is what brings the finding, which
  // nevertheless lands on 108. With both stored beforehand nothing is reported.
  ExpectFindings(&ChkT1::CheckUnder18Married, {
    {"17", 2024, {birth, {701, "2"}}, {{370, kWarning2, At(108)}}},
    {"18", 2025, {birth, {701, "2"}}, {}},
    {"status 1", 2024, {birth, {701, "1"}}, {}},
    {"both were stored before", 2024, {birth, Stored(At(701), "2")}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
