// Members who join a family, the checks of an update, and the next tax year.
#include <gmock/gmock.h>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;

TEST(Family, MembersJoinWithTheirFirstUpdate) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  const Client spouse = AddMember(head, KVW1Z_ROLE_SPS);
  const Client child = AddMember(head, KVW1Z_ROLE_DEP_HH);
  const Client stepchild = AddMember(head, KVW1Z_ROLE_DEP_SPS);
  Store(head, Kw("RELATION", "1"));
  Store(spouse, "");
  Store(child, Kw("RELATION", "3"));
  Store(stepchild, Kw("RELATION", "3"));
  EXPECT_EQ(TextOf(head, "RELATION"), "1");
  EXPECT_THAT(ValuesOf(spouse, "RELATION"), ElementsAre(Value{705, "2", 1, 1, head.number}));
  EXPECT_THAT(ValuesOf(child, "RELATION"), ElementsAre(Value{705, "3", 1, 1, head.number}));
  EXPECT_THAT(ValuesOf(stepchild, "RELATION"), ElementsAre(Value{705, "3", 1, 1, spouse.number}));
}

TEST(Family, NobodyIsLostWhenTheHeadComesLast) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  const Client members[] = {AddMember(head, KVW1Z_ROLE_DEP_HH), AddMember(head, KVW1Z_ROLE_SPS),
                            head};
  for (const Client& member : members) Store(member, Kw("1002", member.number));
  for (const Client& member : members) EXPECT_EQ(TextOf(member, "1002"), member.number);
}

TEST(Family, TheHeadOfAnotherFamilyJoinsAsTheSpouse) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  const Client newcomer{head.familyPath, CreateClient("Roy", "Ben").number};
  Store(head, "");
  Store(newcomer, "");
  EXPECT_EQ(TextOf(newcomer, "RELATION"), "2");
}

TEST(Family, TheNamesOfANewClientOutliveItsFirstUpdate) {
  {
    const TestSession session(RT_T1, 2024);
    const Client head = CreateClient("Bellefeuille-Archambault", "Jean-Christophe");
    const Client spouse = AddMember(head, KVW1Z_ROLE_SPS, "Marie-Ève");
    Store(head, "");
    Store(spouse, "");
    EXPECT_EQ(TextOf(head, "LASTNAME"), "Bellefeuille-Archambault");
    EXPECT_EQ(TextOf(head, "FIRSTNAME"), "Jean-Christophe");
    EXPECT_EQ(TextOf(spouse, "LASTNAME"), "Roy");
    EXPECT_EQ(TextOf(spouse, "FIRSTNAME"), "Marie-Ève");
  }
  for (ReturnType type : {RT_T2, RT_T3, RT_T5013}) {
    const TestSession session(type, 2024);
    const Client business = CreateClient("Bellefeuille-Archambault Holdings", "unused");
    Store(business, "");
    EXPECT_EQ(TextOf(business, "102"), "Bellefeuille-Archambault Holdings") << type;
  }
}

// The family-file import takes in no family of more.
TEST(Family, HoldsAtMost29Members) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  Store(head, "");
  for (int member = 2; member <= 29; ++member) Store(AddMember(head, KVW1Z_ROLE_DEP_HH), "");
  const Client thirtieth = AddMember(head, KVW1Z_ROLE_DEP_HH);
  const std::string number = thirtieth.number;
  EXPECT_EQ(Update(thirtieth, Kw("1002", "x")),
            (Reply{KVW1Z_E_FAMILY_DATA,
                   {"Client " + number + " cannot join a family of 29 members",
                    "Could not import client " + number}}));
  Store(head, Kw("1002", "still open"));
  EXPECT_EQ(TextOf(head, "1002"), "still open");
}

TEST(Checks, ADiagnosticStandsUntilTheValueIsCorrected) {
  const TestSession session(RT_T1, 2024);
  const Client client = CreateClient();
  Store(client, Kw("SIN", "130692545"));
  EXPECT_TRUE(HasDiagnostic(client, 722));
  Store(client, Kw("SIN", "130692544"));
  EXPECT_FALSE(HasDiagnostic(client, 722));
  char found[20];
  ASSERT_EQ(KVW1Z_FindClientIDsMatchingSinAndClientcode("130692544", "", found, 20), KVW1Z_S_OK);
  EXPECT_EQ(found, client.number);
}

TEST(Checks, DatesAreHeldAgainstTheYearEndOfTheSameRequest) {
  for (ReturnType type : {RT_T2, RT_T3, RT_T5013}) {
    const TestSession session(type, 2024, "20010 date\n30003 date\n500 date kind=date-in-period");
    const Client client = CreateClient();
    Store(client, Kw("20010", "30062024") + Kw("30003", "30062024") + Kw("500", "15092023"));
    EXPECT_FALSE(HasDiagnostic(client, 756)) << type;
    Store(client, Kw("500", "15092025"));
    EXPECT_TRUE(HasDiagnostic(client, 756)) << type;
  }
}

TEST(Checks, AClientsResultDoesNotDependOnWhoCameBefore) {
  const TestSession session(RT_T1, 2024);
  const Client first = CreateClient();
  const Client other = CreateClient();
  const Client second = CreateClient();
  const std::string request = Kw("SIN", "130692545") + Kw("15048", "missing.pdf");
  Store(first, request);
  Store(other, Kw("PROVINCE", "2") + Kw("BIRTHDATE", "01011950") + Kw("15048", "gone.pdf"));
  Store(AddMember(other, KVW1Z_ROLE_SPS), Kw("14431", "1"));
  Store(second, request);
  EXPECT_EQ(DiagnosticsOf(second), DiagnosticsOf(first));
}

TEST(NextYear, TheFirstUpdateRollsTheReturnForward) {
  for (ReturnType type : {RT_T1, RT_T2, RT_T3, RT_T5013}) {
    TestSession session(type, 2023);
    const Client before = CreateClient();
    Store(before, Kw("12212", "kept") + Kw("NOTE", "and its note"));
    session.Reopen(2024);
    const Client now{"1." + std::string(1, "pcts"[type - 1]) + "24", before.number};
    Store(now, Kw("1002", "new"));
    EXPECT_EQ(TextOf(now, "12212"), "kept") << type;
    EXPECT_EQ(TextOf(now, "NOTE"), "and its note") << type;
    EXPECT_EQ(TextOf(before, "1002"), "") << type;
  }
}

Client InYear(const Client& client, const char* yy) {
  return {std::string("1.p") + yy, client.number};
}

TEST(NextYear, ReturningClientsKeepTheirPermanentData) {
  TestSession session(RT_T1, 2022);
  const Client head = CreateClient();
  const Client spouse = AddMember(head, KVW1Z_ROLE_SPS);
  Store(head, Kw("LASTNAME", "Montgomery-Smith") + Kw("STATUS", "2") + Kw("PROVINCE", "6") +
                  Kw("STREET", "24 Maple Street") + Kw("PERMANENT-NOTE", "Call after five"));
  Store(spouse, Kw("SIN", "246454284"));

  // A year is left out, and the spouse comes first.
  session.Reopen(2024);
  for (const Client& before : {spouse, head}) Store(InYear(before, "24"), "");
  for (const Client& before : {spouse, head})
    EXPECT_EQ(ValuesOf(InYear(before, "24")), ValuesOf(before)) << before.number;
}

TEST(NextYear, ALaterYearHandsNothingBack) {
  TestSession session(RT_T1, 2024);
  const Client client = CreateClient();
  Store(client, Kw("STREET", "24 Maple Street"));
  session.Reopen(2023);
  Store(InYear(client, "23"), "");
  EXPECT_EQ(TextOf(InYear(client, "23"), "STREET"), "");
}

TEST(NextYear, TheReturnOfAClientWhoNoLongerFilesIsNotRolledForward) {
  TestSession session(RT_T1, 2023);
  const Client client = CreateClient();
  Store(client, Kw("12212", "last") + Kw("14431", "1"));
  session.Reopen(2024);
  Store(InYear(client, "24"), "");
  EXPECT_EQ(TextOf(InYear(client, "24"), "12212"), "");
}

}  // namespace
}  // namespace kvw1z::host
