/*
 * Checks three facts worked out from the stored values of a T1 client: the age, the role in the
 * family and the flags for changes of status. Each check refills the store through FillStore and
 * calls the function again.
 */
#include "keywords/store/client_facts.h"

#include <gtest/gtest.h>

#include "keywords/store/client_ctx.h"
#include "support/sent_values.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

TEST(ClientFacts, AgeGoesByTheYearOfBirth) {
  const TestSession session(RT_T1, 2023);
  FillStore({{108, "15-06-1980"}});
  EXPECT_EQ(GetAgeInTaxYear(), 43);
  FillStore({});
  EXPECT_EQ(GetAgeInTaxYear(), 0);
}

// The relative is compared with the head, 1, and the spouse, 2. Code 3 of client 9 fits neither
// and gives ROLE_NONE; without a code the role comes from memberClass.
TEST(ClientFacts, RoleGoesByTheRelationshipAndTheRelative) {
  const TestSession session(RT_T1, 2023);
  const struct {
    const char* code;
    const char* relative;
    MemberRole role;
  } cases[] = {{"", "", ROLE_DEP_SPS},  {"1", "", ROLE_HH},       {"15", "1", ROLE_SPS},
               {"3", "1", ROLE_DEP_HH}, {"3", "2", ROLE_DEP_SPS}, {"3", "9", ROLE_NONE}};
  for (const auto& c : cases) {
    FillStore({Stored(At(705), c.code, c.relative)});
    g_ClientCtx.spouseId = 2;
    g_ClientCtx.memberClass = ROLE_DEP_SPS;
    EXPECT_EQ(GetMemberRole(), c.role) << c.code << " of " << c.relative;
  }
}

TEST(ClientFacts, OnlyTheLatestDatedStatusChangeCounts) {
  const TestSession session(RT_T1, 2023);
  FillStore({{12100, "2"}, {12101, "01-03-2023"}, New(12100, "3"), {12101, "01-09-2023"}});
  EXPECT_EQ(GetStatusChangeFlags().flags, 0x4U);
  EXPECT_EQ(GetStatusChangeFlags().year, 2023);
  // Without dates no change is the latest, so the flags are not cut down to one: 0x6 holds the 0x4
  // of code 3 and 0x2 besides.
  FillStore({{12100, "2"}, New(12100, "3"), New(12100, "4"), {14551, "5"}});
  EXPECT_EQ(GetStatusChangeFlags().flags, 0x6U);
}

}  // namespace
}  // namespace kvw1z
