// Members who join a family, the checks of an update, and the next tax year.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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

// The header of a head without a spouse has room for no other relationship.
TEST(Family, AHeadWithoutSpouseKeepsRelationship1) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  Store(head, Kw("RELATION", "1"));
  for (const char* text : {"2", "3", "15", "abc"}) {
    EXPECT_THAT(Update(head, Kw("RELATION", text) + Kw("1002", text)).errors,
                ElementsAre("Did not store KW RELATION: \"" + std::string(text) +
                            "\" is not the relationship of a head without spouse"));
    EXPECT_EQ(TextOf(head, "RELATION"), "1") << text;
    EXPECT_EQ(TextOf(head, "1002"), text);
  }
  EXPECT_THAT(Update(head, Kw("RELATION", "1a")).errors,
              ElementsAre("Did not store KW RELATION: \"1a\" is not a code"));
  EXPECT_THAT(Update(head.InPlan('b'), Kw("RELATION", "2")).errors,
              ElementsAre("Cannot import permanent data KW RELATION in a plan"));
  for (const char* text : {" 1 ", "01", "1^", "1?"}) {
    Store(head, Kw("RELATION", text));
    EXPECT_EQ(TextOf(head, "RELATION"), "1") << text;
  }
  const Client spouse = AddMember(head, KVW1Z_ROLE_SPS);
  Store(spouse, "");
  Store(head, Kw("RELATION", "2"));
  EXPECT_EQ(TextOf(head, "RELATION"), "2");
}

TEST(Family, NobodyIsLostWhenTheHeadComesLast) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  const Client members[] = {AddMember(head, KVW1Z_ROLE_DEP_HH), AddMember(head, KVW1Z_ROLE_SPS),
                            head};
  for (const Client& member : members) Store(member, Kw("1002", member.number));
  for (const Client& member : members) EXPECT_EQ(TextOf(member, "1002"), member.number);
}

struct Listing {
  std::string structure;
  std::vector<std::pair<char, int>> entries;  // role letter and client number
};

Listing ListFamily(const Client& head) {
  Listing listing;
  char xml[65536];
  EXPECT_EQ(KVW1Z_GetFamilyStructureBuffer(head.familyPath.c_str(), xml, sizeof xml), KVW1Z_S_OK);
  listing.structure = xml;
  char bytes[256];
  unsigned length = 0;
  int32_t stoppedAt = 0;
  int status = 0;
  GenCalcList(head.familyPath.c_str(), bytes, sizeof bytes, &length, &stoppedAt, &status);
  for (unsigned at = 5; at + 9 <= length; at += 9) {
    int32_t clientNum = 0;
    std::memcpy(&clientNum, bytes + at + 5, sizeof clientNum);
    listing.entries.emplace_back(bytes[at], clientNum);
  }
  return listing;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Nobody has joined the family file as its head when its first member does, and that must neither
// make the member a head nor lose the member's link to the head.
TEST(Family, TheOrderOfTheFirstUpdatesDoesNotChangeTheFamily) {
  const std::string headData = Kw("SIN", "130692544") + Kw("BIRTHDATE", "14-03-1985") +
                               Kw("STATUS", "2") + Kw("702", "2") + Kw("PROVINCE", "6") +
                               Kw("LANGUAGE", "1") + Kw("STREET", "12 Elm Street") +
                               Kw("1017", "Ottawa") + Kw("MAILING-PROVINCE", "6") +
                               Kw("POSTAL-CODE", "K1A 0B1") + Kw("TELEPHONE", "(613) 555-0142");
  const struct {
    int role;
    std::string data;
    const char* type;
    const char* relation;  // as read back, with the head as companion; empty: none
    char letter;           // in the calculation list; 0: the list stops at the member
  } cases[] = {
      {KVW1Z_ROLE_SPS,
       Kw("SIN", "193456787") + Kw("BIRTHDATE", "02-11-1983") + Kw("STATUS", "2") + Kw("702", "1") +
           Kw("PROVINCE", "6") + Kw("LANGUAGE", "1"),
       "SPS", "2", 'S'},
      {KVW1Z_ROLE_DEP_HH,
       Kw("SIN", "527000012") + Kw("BIRTHDATE", "30-06-2015") + Kw("STATUS", "1") + Kw("702", "1") +
           Kw("PROVINCE", "6") + Kw("LANGUAGE", "1") + Kw("RELATION", "3"),
       "DEP_HH", "3", 'D'},
      // Without a relationship, the dependant is not fit to be calculated.
      {KVW1Z_ROLE_DEP_HH, Kw("1017", "Ottawa"), "DEP_HH", "", 0},
  };
  for (const auto& c : cases) {
    for (const bool headFirst : {true, false}) {
      const TestSession session(RT_T1, 2024);
      const Client head = CreateClient();
      if (headFirst) Store(head, headData);
      const Client member = AddMember(head, c.role);
      Store(member, c.data);
      if (!headFirst) Store(head, headData);
      SCOPED_TRACE(testing::Message() << c.type << " " << c.relation
                                      << (headFirst ? ", head first" : ", member first"));

      EXPECT_THAT(ValuesOf(head, "RELATION"), ElementsAre(Value{705, "1"}));
      if (*c.relation != '\0')
        EXPECT_THAT(ValuesOf(member, "RELATION"),
                    ElementsAre(Value{705, c.relation, 1, 1, head.number}));
      else
        EXPECT_THAT(ValuesOf(member, "RELATION"), IsEmpty());
      const Listing listing = ListFamily(head);
      EXPECT_EQ(Occurrences(listing.structure, "type=\""), 2);
      EXPECT_EQ(Occurrences(listing.structure, "type=\"HH\""), 1);
      EXPECT_THAT(listing.structure,
                  HasSubstr("ID=\"" + member.number + "\" type=\"" + c.type + "\""));
      std::vector<std::pair<char, int>> listed = {{'A', std::stoi(head.number)}};
      if (c.letter != 0) listed.emplace_back(c.letter, std::stoi(member.number));
      EXPECT_EQ(listing.entries, listed);
    }
  }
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

// Head and spouse change places in 2024 before the children come back, one of them with its
// relation and one without: each stays the dependant of the same parent.
TEST(NextYear, ChildrenWhoComeBackAfterASwapStayWithTheirParent) {
  TestSession session(RT_T1, 2023);
  const Client head = CreateClient();
  const Client spouse = AddMember(head, KVW1Z_ROLE_SPS);
  const Client children[] = {AddMember(head, KVW1Z_ROLE_DEP_HH),
                             AddMember(head, KVW1Z_ROLE_DEP_SPS),
                             AddMember(head, KVW1Z_ROLE_DEP_SPS)};
  for (const Client& member : {head, spouse, children[0], children[1]}) Store(member, "");
  Store(children[2], Kw("RELATION", "3"));

  session.Reopen(2024);
  Store(InYear(head, "24"), "");
  Store(InYear(spouse, "24"), Kw("RELATION", "1"));
  for (const Client& child : children) Store(InYear(child, "24"), "");
  const std::string structure = ListFamily(InYear(head, "24")).structure;
  for (const auto& [member, type] : {std::pair{spouse, "HH"},
                                     {head, "SPS"},
                                     {children[0], "DEP_SPS"},
                                     {children[1], "DEP_HH"},
                                     {children[2], "DEP_HH"}})
    EXPECT_THAT(structure, HasSubstr("ID=\"" + member.number + "\" type=\"" + type + "\""));
  EXPECT_THAT(ValuesOf(InYear(children[2], "24"), "RELATION"),
              ElementsAre(Value{705, "3", 1, 1, spouse.number}));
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
