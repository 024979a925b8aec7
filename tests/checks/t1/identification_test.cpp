/*
 * Tests the personal entries of one family member against the role in 705, the marital status in
 * 701 and facts about the partner. Most cases start from a complete member, so that the findings
 * come from what a case adds or replaces. Facts about the partner are not entries: they live in
 * globals, which the optional last part of a case sets before the check runs. What one case sets
 * must not reach the next, since later cases expect the findings that a partner would prevent.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "keywords/store/client_ctx.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// A complete identification with this relationship and marital status, and more.
std::vector<Sent> Member(const char* relationship, const char* status,
                         std::vector<Sent> more = {}) {
  // The defaults go in front because a later entry for the same keyword replaces an earlier one: a
  // 703 or 702 in more thus overrides the 5 or the 2 given here. Swapping the order would leave
  // those cases testing the defaults.
  more.insert(
      more.begin(),
      {{103, "Ann"}, {107, "130692544"}, {701, status}, {702, "2"}, {703, "5"}, {704, "1"}});
  // The relationship comes last, so a 705 in more would have no effect.
  more.emplace_back(705, relationship);
  return more;
}

// clang-format off
TEST(T1Identification, WhatIsRequiredDependsOnTheRole) {
  // A head with nothing but 705 is asked for six entries. A spouse without name, number or 704 is
  // asked for the status alone. A blank first name passes in 2007; from 2008 the head needs one.
  ExpectFindings(&ChkT1::CheckIdentification, {
    {"complete", 2024, Member("1", "1"), {}},
    {"head", 2008, {{705, "1"}},
     {{174, kError5, At(701)}, {137, kError5, At(103)}, {176, kError5, At(703)}, {175, kError1, At(702)},
      {180, kError1, At(107)}, {177, kError1, At(704)}}},
    {"spouse", 2024, {{705, "2"}, {702, "1"}, {703, "5"}}, {{174, kError5, At(701)}}},
    {"no first name before 2008", 2007, Member("1", "1", {Stored(At(103), " ")}), {}},
  });
}

// Each change is paired with a status it cannot lead to; status 5 is accepted after change 8 too.
// With several changes the date decides, not the order of entry: change 8 of June outweighs change
// 3 of February, though the latter is entered last, and so status 7 passes.
TEST(T1Identification, TheStatusFollowsFromItsLatestChange) {
  const Finding contradicts = {936, kWarning2, At(701)};
  ExpectFindings(&ChkT1::CheckIdentification, {
    {"change 6", 2024, Member("2", "7", {{12100, "6"}}), {contradicts}},
    {"change 3", 2024, Member("2", "4", {{12100, "3"}}), {contradicts}},
    {"change 2", 2024, Member("2", "3", {{12100, "2"}}), {contradicts}},
    {"change 8", 2024, Member("2", "2", {{12100, "8"}}), {contradicts}},
    {"status 5 follows any", 2024, Member("2", "5", {{12100, "8"}}), {}},
    {"the latest counts", 2024,
     Member("2", "7", {{12100, "8"}, {12101, "01-06-2024"}, New(12100, "3"), {12101, "01-02-2024"}}), {}},
    {"common-law spouse", 2024, Member("15", "2", {{12100, "1"}}), {{386, kWarning2, At(705)}}},
  });
}

// A status that follows from a change of the spouse's own, such as 3 after change 3, is accepted
// although the head has status 2. A flagged head is reported at the spouse's relationship, not at
// the status.
TEST(T1Identification, ASpouseAgreesWithTheHead) {
  const auto marriedHead = [] { g_PartnerFacts.partner701 = 2; };
  ExpectFindings(&ChkT1::CheckIdentification, {
    {"status 1", 2024, Member("2", "1"), {{182, kError1, At(701)}}, marriedHead},
    {"after a change", 2024, Member("2", "3", {{12100, "3"}}), {}, marriedHead},
    {"common-law", 2024, Member("15", "1"), {{967, kError1, At(701)}}, marriedHead},
    {"flagged head", 2024, Member("2", "2"), {{983, kWarning2, At(705)}}, [] { g_PartnerFacts.statusFlag = true; }},
  });
}

TEST(T1Identification, AHeadAccountsForThePartner) {
  const std::vector<Sent> change = {{12100, "3"}, {12101, "01-06-2024"}};
  const auto hasSpouse = [] { g_PartnerFacts.partnerId = 2; };
  // The whole structure is assigned, so fields not named here return to their defaults. The flag
  // cancels the effect of having a partner: 981 comes back.
  const auto hasFlaggedSpouse = [] { g_PartnerFacts = {.partnerId = 2, .statusFlag = true}; };
  // Status 7 needs a partner, an entry in 12508 or a new member. A change calls for a partner in
  // the year of its date: that of 01-06-2024 is reported for 2024 and no longer for 2025.
  ExpectFindings(&ChkT1::CheckIdentification, {
    {"no spouse", 2024, Member("1", "7"), {{194, kWarning2, At(701)}}},
    {"spouse", 2024, Member("1", "7"), {}, hasSpouse},
    {"described in 12508", 2024, Member("1", "7", {{12508, "1"}}), {}},
    {"new member", 2024, Member("1", "7"), {}, [] { g_ClientCtx.newMember = true; }},
    {"change of the year", 2024, Member("1", "3", change), {{981, kWarning2, At(12100)}}},
    {"with a spouse", 2024, Member("1", "3", change), {}, hasSpouse},
    {"with a flagged one", 2024, Member("1", "3", change), {{981, kWarning2, At(12100)}}, hasFlaggedSpouse},
    {"change of last year", 2025, Member("1", "3", change), {}},
  });
}

// The obstacles are tried in the order 705, 701, 12819, province. The spouse here is also married
// and outside Quebec, yet 931 appears once, at 705. The province is reported at 7008 itself, so a
// case for a late obstacle has to clear the earlier ones.
TEST(T1Identification, Keyword7008IsReportedAtItsFirstObstacle) {
  ExpectFindings(&ChkT1::CheckKw7008, {
    {"allowed", 2024, Member("1", "1", {{703, "1"}, {7008, "1"}}), {}},
    {"spouse", 2024, Member("2", "2", {{7008, "1"}}), {{931, kWarning2, At(705)}}},
    {"married", 2024, Member("1", "2", {{7008, "1"}}), {{931, kWarning2, At(701)}}},
    {"12819", 2024, Member("1", "1", {{703, "1"}, {7008, "1"}, {12819, "x"}}), {{931, kWarning2, At(12819)}}},
    {"outside Quebec", 2024, Member("1", "1", {{7008, "1"}}), {{931, kWarning2, At(7008)}}},
    {"another code", 2024, Member("1", "1", {{7008, "2"}}), {}},
  });
}

TEST(T1Identification, OnlyTheFirstConflictingCodeOf12508IsReported) {
  // The first code, 2, suits the head, and the second, 4, does not. The finding therefore belongs
  // to instance 2, and nothing is said of the instance after it.
  const std::vector<Sent> codes = {{12508, "2"}, New(12508, "4"), New(12508, "1")};
  ExpectFindings(&ChkT1::CheckKw12508, {
    {"head", 2024, Member("1", "1", codes), {{923, kWarning2, At(12508, 2)}}},
    {"common-law spouse", 2024, Member("15", "1", codes), {}},
  });
}

// 13749 and 14720 are refused to a head, but province 2 allows 14720 from 2021. Relationships 3
// and 4 expect opposite codes in 702; the case for 3 relies on the default 2 of the helper. An
// entry of 0 in 13150 is enough to accept a married dependant, so its presence counts, not its
// amount.
TEST(T1Identification, DependantsHaveRulesAndKeywordsOfTheirOwn) {
  const std::vector<Sent> inProvince2 = {{703, "2"}, {14720, "x"}};
  ExpectFindings(&ChkT1::CheckDependant, {
    {"head", 2020, Member("1", "1", {{13749, "x"}, {14720, "x"}}),
     {{200, kError1, At(13749)}, {200, kError1, At(14720)}}},
    {"province 2 in 2020", 2020, Member("1", "1", inProvince2), {{200, kError1, At(14720)}}},
    {"province 2 in 2021", 2021, Member("1", "1", inProvince2), {}},
    {"dependant", 2024, Member("4", "1", {{13749, "x"}}), {}},
    {"4 with 702 code 1", 2024, Member("4", "1", {{702, "1"}}), {{170, kError1, At(705)}}},
    {"3 with 702 code 2", 2024, Member("3", "1"), {{170, kError1, At(705)}}},
    {"married", 2024, Member("18", "2"), {{769, kError1, At(701)}}},
    {"married, with 13150", 2024, Member("18", "2", {{13150, "0"}}), {}},
  });
}

// Code 5 is reported under 12729(1), which is the second instance, and not under 12729(2). The
// last case gives the partner the same 702 code as the member, and the otherwise accepted 13404 is
// then reported.
TEST(T1Identification, SomeEntriesNeedAPartner) {
  ExpectFindings(&ChkT1::CheckEntriesWithoutPartner, {
    {"status 1", 2024, Member("1", "1", {{13404, "2"}, {"12729(2)", "5"}, New("12729(1)", "5"), {13108, "x"}}),
     {{199, kError1, At(13404)}, {199, kError1, At(12729, 2)}, {656, kWarning2, At(13108)}}},
    {"married", 2024, Member("1", "2", {{13404, "2"}, {13108, "x"}}), {}},
    {"after a change", 2024, Member("1", "3", {{12100, "3"}, {13404, "2"}}), {}},
    {"common-law spouse", 2024, Member("15", "3", {{13404, "2"}}), {}},
    {"with the partner's 702 code", 2024, Member("15", "3", {{13404, "2"}}), {{199, kError1, At(13404)}},
     [] { g_PartnerFacts = {.partnerId = 2, .partner702 = 2}; }},
  });
}

// The digit follows the Luhn method: with every second digit doubled, and 9 taken off results
// above 9, the right number sums to 40, a multiple of 10. The wrong one sums to 41.
TEST(T1Identification, TheSinHasItsCheckDigit) {
  ExpectFindings(&ChkT1::CheckSinOfMember, {
    {"wrong", 2024, {{107, "130692545"}}, {{722, kWarning2, At(107)}}},
    {"right", 2024, {{107, "130692544"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
