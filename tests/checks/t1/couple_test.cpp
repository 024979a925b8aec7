/*
 * Tests CheckCouple, which compares a client's return with facts about the partner. The client's
 * side is sent as keywords, with 705 telling head, spouse or dependant apart; the partner's side
 * is put into g_PartnerFacts by a setup function. The helpers below build that setup from a status
 * and, where needed, one flag.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "keywords/store/client_ctx.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

template <int kStatus>
void PartnerHasStatus() {
  // Overwrites the whole structure, so flags from an earlier setup are cleared. The spaces in the
  // number differ from the keyword's form on purpose: matching must rest on the digits.
  g_PartnerFacts = {.partnerId = 2, .partner701 = kStatus, .partnerSin = "130 692 544"};
}

template <bool PartnerFacts::*kFlag>
void MarriedPartnerHas() {
  // This has to run before the flag is set, since it replaces the whole structure and would wipe
  // the flag out.
  PartnerHasStatus<2>();
  g_PartnerFacts.*kFlag = true;
}

constexpr auto kMarried = PartnerHasStatus<2>;

void ExpectOfCouple(const std::vector<CheckCase>& cases, bool isNotToBeProcessed = false) {
  // CheckCouple takes an argument, so a lambda passes it on instead of a plain pointer to the
  // method.
  ExpectFindingsOf<ChkT1>([&](ChkT1& chk) { chk.CheckCouple(isNotToBeProcessed); }, cases);
}

// clang-format off
TEST(T1Couple, PartnersHaveDifferentSins) {
  // Separators are ignored, so 130 692 544 equals 130692544. Two numbers of zeros, or two missing
  // ones, do not count as equal, and a dependant with 705 "3" is not compared.
  ExpectOfCouple({
    {"other separators", 2024, {{705, "1"}, {701, "2"}, {107, "130692544"}}, {{215, kError1, At(107)}}, kMarried},
    {"another number", 2024, {{705, "1"}, {701, "2"}, {107, "130692545"}}, {}, kMarried},
    {"zeros", 2024, {{705, "1"}, {701, "2"}, {107, "000000000"}}, {},
     [] { g_PartnerFacts = {.partnerId = 2, .partnerSin = "000-000-000"}; }},
    {"none", 2024, {{705, "1"}, {701, "2"}}, {}, [] { g_PartnerFacts.partnerId = 2; }},
    {"a dependant", 2024, {{705, "3"}, {107, "130692544"}}, {}, kMarried},
  });
}

TEST(T1Couple, TheHeadsStatusAllowsForASpouse) {
  const auto flagged = MarriedPartnerHas<&PartnerFacts::statusFlag>;
  // A status 3 opposite a married partner gives 975; with change 3 it becomes 978, an error for
  // 2002 but a warning for 2001. A partner with statusFlag asks for 12508 under status 2, or under
  // status 5 with change 9. Under status 3 that flag leaves nothing to report, not even 975.
  ExpectOfCouple({
    {"no change", 2024, {{705, "1"}, {701, "3"}}, {{975, kError1, At(701)}}, kMarried},
    {"change in 2002", 2002, {{705, "1"}, {701, "3"}, {12100, "3"}, {12101, "01-06-2002"}},
     {{978, kError1, At(701)}}, kMarried},
    {"change in 2001", 2001, {{705, "1"}, {701, "3"}, {12100, "3"}, {12101, "01-06-2001"}},
     {{978, kWarning2, At(701)}}, kMarried},
    {"12508 and 14002", 2024, {{705, "1"}, {701, "2"}, {12508, "2"}, {14002, "8"}},
     {{976, kWarning2, At(12508)}, {400, kWarning2, At(14002)}}, kMarried},
    {"flagged spouse", 2024, {{705, "1"}, {701, "2"}}, {{979, kWarning2, At(12508)}}, flagged},
    {"flagged, and described", 2024, {{705, "1"}, {701, "2"}, {12508, "2"}}, {}, flagged},
    {"flagged, change 9", 2024, {{705, "1"}, {701, "5"}, {12100, "9"}, {12101, "01-06-2024"}},
     {{979, kWarning2, At(12508)}}, flagged},
    {"flagged, status 3", 2024, {{705, "1"}, {701, "3"}}, {}, flagged},
  });
}

TEST(T1Couple, TheSpouseReadsTheHeadsReturn) {
  // Here the facts describe the head, since 705 "2" makes the client the spouse. The head's status
  // 3 conflicts with the spouse's 2, but status 1 does not.
  ExpectOfCouple({
    {"head's status 3", 2024, {{705, "2"}, {701, "2"}}, {{975, kError1, At(701)}}, PartnerHasStatus<3>},
    {"head's status 1", 2024, {{705, "2"}, {701, "2"}}, {}, PartnerHasStatus<1>},
    {"common-law in 2001", 2001, {{705, "15"}, {701, "2"}}, {}, PartnerHasStatus<3>},
    {"12508 on both", 2024, {{705, "2"}, {701, "2"}, {12508, "1"}},
     {{977, kWarning2, At(14431)}, {980, kWarning2, At(12508)}}, MarriedPartnerHas<&PartnerFacts::kw12508Is1or2>},
  });
  // The final argument is isNotToBeProcessed; setting it silences the check even though the head's
  // status is 5.
  ExpectOfCouple({{"not processed", 2024, {{705, "2"}, {701, "2"}, {12508, "1"}}, {}, PartnerHasStatus<5>}}, true);
}

TEST(T1Couple, Status5GoesWithThePartnersChange4) {
  const auto changed = MarriedPartnerHas<&PartnerFacts::partnerFlag>;
  // The four findings tell which half is missing: 456 and 457 for the partner's change or status,
  // 459 and 458 for the client's own. A 12100 "4" passes when 14551 is also present. Own status 5
  // together with the partner's flag is a complete pair.
  ExpectOfCouple({
    {"partner's change alone", 2024, {{705, "1"}, {701, "2"}}, {{456, kError1, At(701)}}, changed},
    {"partner's status alone", 2024, {{705, "1"}, {701, "2"}}, {{457, kError1, At(701)}}, PartnerHasStatus<5>},
    {"own status alone", 2024, {{705, "2"}, {701, "5"}}, {{459, kWarning2, At(701)}}, kMarried},
    {"own change alone", 2024, {{705, "2"}, {701, "2"}, {12100, "4"}}, {{458, kWarning2, At(12100)}}, kMarried},
    {"of the next year", 2024, {{705, "2"}, {701, "2"}, {12100, "4"}, {14551, "5"}}, {}, kMarried},
    {"both", 2024, {{705, "2"}, {701, "5"}}, {}, changed},
    {"common-law spouse", 2024, {{705, "15"}, {701, "5"}}, {}, kMarried},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
