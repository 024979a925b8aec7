// What a host sends is what it reads back, however often the client is saved.
#include <gmock/gmock.h>

#include <clocale>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoundTripOfType : public testing::TestWithParam<ReturnType> {
 protected:
  ~RoundTripOfType() override { std::setlocale(LC_ALL, "C"); }

  TestSession session_{GetParam(), 2024};
  Client client_ = CreateClient();
};

INSTANTIATE_TEST_SUITE_P(, RoundTripOfType, testing::Values(RT_T1, RT_T2, RT_T3, RT_T5013));

// One keyword of the header, one of each record's body, and a note.
TEST_P(RoundTripOfType, TextsComeBackAsSentInAnyLocale) {
  setenv("LOCPATH", KVW1Z_LOCALES_DIR, 1);
  for (const char* locale : {"C", "fr_CA"}) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
    for (const char* text :
         {"Bélanger & Cœur <fils>", "La Cañada", "Peñ a ñ", "&lt; &#233;", "1.5"})
      for (const char* keyword : {"102", "CLIENT-CODE", "1002", "NOTE"}) {
        Store(client_, Kw(keyword, text));
        Store(client_, "");
        EXPECT_THAT(TextsOf(client_, keyword), ElementsAre(text)) << keyword << " in " << locale;
      }
  }
}

TEST_P(RoundTripOfType, ATextThatWouldReadAsAnAnnotationIsRefusedOutsideANote) {
  Store(client_, Kw("1002", "before"));
  EXPECT_THAT(Update(client_, Kw("1002", "Españ!")).errors,
              ElementsAre("The text of KW 1002 cannot be stored as it was sent"));
  EXPECT_EQ(TextOf(client_, "1002"), "before");
  Store(client_, Kw("NOTE", "Españ! Cañ? Ñ&Co"));
  EXPECT_EQ(TextOf(client_, "NOTE"), "Españ! Cañ? Ñ&Co");
}

TEST_P(RoundTripOfType, NotesAreReplacedAndDeleted) {
  std::string longNote = "First line\nthen";
  while (longNote.size() < 3000) longNote += " words that go on";
  Store(client_, Kw("NOTE", "short") + Kw("PERMANENT-NOTE", "for good"));
  Store(client_, Kw("NOTE", longNote));
  EXPECT_THAT(TextsOf(client_, "NOTE"), ElementsAre(longNote));
  Store(client_, Kw("NOTE", ""));
  EXPECT_THAT(TextsOf(client_, "NOTE"), IsEmpty());
  EXPECT_EQ(TextOf(client_.InPlan('a'), "PERMANENT-NOTE"), "for good");
}

TEST_P(RoundTripOfType, PlansKeepTheirOwnValues) {
  Store(client_, Kw("1002", "return"));
  EXPECT_EQ(Update(client_.InPlan('f'), Kw("1002", "plan") + Kw("102", "Other")),
            (Reply{KVW1Z_S_OK, {"Cannot import permanent data KW 102 in a plan"}}));
  EXPECT_EQ(TextOf(client_, "1002"), "return");
  EXPECT_EQ(TextOf(client_.InPlan('f'), "1002"), "plan");
  EXPECT_EQ(TextOf(client_.InPlan('f'), "102"), "Tremblay");
}

TEST_P(RoundTripOfType, AMarkedValueOutlastsUpdates) {
  Store(client_, Kw("1002", "ûconfirmed") + Kw("12212", "ûûnique"));
  EXPECT_EQ(Update(client_, Kw("1002", "other")),
            Reply({.errors = {"Passed over KW 1002: the value there is marked"}}));
  EXPECT_EQ(TextOf(client_, "1002"), "confirmed");
  EXPECT_EQ(TextOf(client_, "12212"), "ûnique");
}

// Every shape that values can have, in a dictionary that no later change to data/ affects.
constexpr std::string_view kShapes = R"(
102 load-only
703 PROVINCE code load-only
20120 JURISDICTION code
30010 TRUST-PROVINCE code
500 LIST repeating
group repeating
  600 SLIP   code
  601 PAYER
  602 AMOUNT amount
  603 BOX    amount companion=code sub-rows
  604 LINK   code sub-rows links=DETAIL
  605 TAIL   amount
end
group repeating
  620 GIFT amount companion=code
end
group linked DETAIL
  610 COST amount
end
)";

class RoundTripOfShapes : public testing::TestWithParam<ReturnType> {
 protected:
  TestSession session_{GetParam(), 2024, kShapes};
  Client client_ = CreateClient();
};

INSTANTIATE_TEST_SUITE_P(, RoundTripOfShapes, testing::Values(RT_T1, RT_T2, RT_T3, RT_T5013));

TEST_P(RoundTripOfShapes, TwoSlipsStayTwoRowsWhenSavedOrSentAgain) {
  const std::string request =
      Kw("PROVINCE", "3") + Kw("JURISDICTION", "4") + Kw("TRUST-PROVINCE", "4") +  // column 3
      Kw("SLIP", "1") + Kw("PAYER", "Acme") + Kw("BOX(14)", "1.50") + Kw("BOX(16)", "2") +
      Kw("BOX:3", "0.75") + Kw("LINK", "1") + Kw("COST", "3") + Kw("LINK", "2") + Kw("COST", "4") +
      Kw("TAIL", "5") + Kw("SLIP", "1") + Kw("PAYER", "Bolt") + Kw("AMOUNT", "6") +
      Kw("LINK", "1") + Kw("COST", "7") + Kw("GIFT", "8");
  Store(client_, request);
  const std::vector<Value> values = ValuesOf(client_);
  EXPECT_THAT(values, testing::IsSupersetOf<Value>({{601, "Acme"},
                                                    {603, "1.50", 1, 1, "14"},
                                                    {603, "2", 1, 2, "16"},
                                                    {603, "0.75", 1, 2, "", 3},
                                                    {605, "5"},
                                                    {601, "Bolt", 2},
                                                    {602, "6", 2},
                                                    {620, "8", 1, 1, "1"}}));
  EXPECT_THAT(TextsOf(client_, "LINK(1)/COST"), ElementsAre("3", "7"));
  for (const std::string& again : {std::string(), request}) {
    Store(client_, again);
    EXPECT_EQ(ValuesOf(client_), values);
  }
}

TEST_P(RoundTripOfShapes, InsertedValuesGetRowsOfTheirOwn) {
  for (const char* text : {"1", "2"})
    Store(client_, Insert("LIST", text) + Insert("SLIP", "1") + Kw("AMOUNT", text));
  EXPECT_THAT(ValuesOf(client_, "LIST"), ElementsAre(Value{500, "1", 1}, Value{500, "2", 2}));
  EXPECT_THAT(ValuesOf(client_, "AMOUNT"), ElementsAre(Value{602, "1", 1}, Value{602, "2", 2}));
}

TEST(RoundTrip, TheLongNameOfABusinessIsKeptWhole) {
  for (ReturnType type : {RT_T2, RT_T5013}) {
    const TestSession session(type, 2024);
    const Client client = CreateClient();
    for (size_t length : {150, 61, 10}) {
      const std::string name(length, 'n');
      Store(client, Kw("NAME", name));
      Store(client, "");
      EXPECT_THAT(TextsOf(client, "NAME"), ElementsAre(name));
    }
  }
}

// Also where the head's codes may repeat: a row of code 1 that the host sent before is found, not
// doubled, and a linking code finds its instance in that row.
TEST(RoundTrip, AQualifiedKeywordFindsItsRowAgain) {
  const struct {
    const char* specifier;
    const char* head;
    std::vector<std::string> heads;
  } kCases[] = {
      {"20120(2)/20030", "20120", {"1", "01", "2"}},
      {"20760(1)/20790(3)", "20760", {"1", "2"}},
      {"26370(2)/29500(1)/29503", "26370", {"2"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.specifier);
    const TestSession session(RT_T2, 2024);
    const Client client = CreateClient();
    Store(client, Kw("20760", "2") + Kw("20790", "7 3") + Kw("26370", "2") + Kw("29500", "3") +
                      Kw("29503", "other"));
    Store(client, Kw(c.specifier, "100"));
    Store(client, Kw(c.specifier, "200"));
    EXPECT_THAT(TextsOf(client, c.specifier), ElementsAre("200"));
    EXPECT_THAT(TextsOf(client, c.head), testing::UnorderedElementsAreArray(c.heads));
  }
  const TestSession session(RT_T2, 2024);
  const Client client = CreateClient();
  Store(client, Kw("26370", "2") + Kw("29500", "1") + Kw("29503", "one") + Kw("29500", "3") +
                    Kw("29503", "three"));
  Store(client, Kw("26370(2)/29500(3)/29503", "three again"));
  EXPECT_THAT(TextsOf(client, "29503"), ElementsAre("one", "three again"));
  EXPECT_THAT(TextsOf(client, "26370"), ElementsAre("2"));
}

// An amount whose code is left out is judged, from the update that sends it on, by the code that
// the client keeps for it.
TEST(RoundTrip, AnAmountSentWithoutItsCodeIsCheckedAsItIsKept) {
  const std::string corporation = Kw("NAME", "Acme") + Kw("20010", "31122024") +
                                  Kw("JURISDICTION", "") + Kw("JURISDICTION", "1") +
                                  Kw("JURISDICTION", "2");
  const std::string trust = Kw("NAME", "Fiducie") + Kw("YEAR-END", "31-12-2024") + Kw("12002", "1");
  const struct {
    ReturnType type;
    std::string entries;
    std::vector<Value> kept;
  } kCases[] = {
      {RT_T2, corporation + Kw("20650", "100"), {{20650, "100", 1, 1, "1"}}},
      {RT_T2, corporation + Kw("20650", "100 4"), {{20650, "100", 1, 1, "4"}}},
      {RT_T2, corporation + Kw("20650(4)", "100"), {{20650, "100", 1, 1, "4"}}},
      // The column's main value is made for it.
      {RT_T2,
       corporation + Kw("20650:1", "50"),
       {{20650, "0", 1, 1, "1"}, {20650, "50", 1, 1, "", 1}}},
      {RT_T3, trust + Kw("13428", "250"), {{13428, "250", 1, 1, "1"}}},
  };
  for (const auto& c : kCases) {
    const TestSession session(c.type, 2024);
    const Client client = CreateClient();
    const int kwNo = c.kept.front().kwNo;
    Store(client, c.entries);
    const std::vector<Diagnostic> sent = DiagnosticsOf(client);
    EXPECT_THAT(ValuesOf(client, std::to_string(kwNo)), testing::ContainerEq(c.kept)) << c.entries;
    Store(client, "");
    EXPECT_EQ(DiagnosticsOf(client), sent) << c.entries;
    EXPECT_THAT(ValuesOf(client, std::to_string(kwNo)), testing::ContainerEq(c.kept)) << c.entries;
    EXPECT_FALSE(HasDiagnostic(client, 586)) << c.entries;
  }
}

// Its code is 1 then, which a keyword of unique codes holds once.
TEST(RoundTrip, AValueSentWithoutItsCodeReplacesTheOneOfCode1) {
  const TestSession session(RT_T3, 2024);
  const Client client = CreateClient();
  Store(client, Kw("12502", "15-04-2025") + Kw("12502", "16-04-2025"));
  Store(client, Kw("12502", "17-04-2025"));
  EXPECT_THAT(ValuesOf(client, "12502"), ElementsAre(Value{12502, "17-04-2025", 1, 1, "1"}));
}

// A host that joins a value and its companion as it reads them, value first, sends what is stored.
// One value for each type of value and type of companion in the dictionaries; a relationship is
// sent again to a second dependant, whose companion names the same head.
TEST(RoundTrip, AValueAndItsCompanionSentBackAsReadComeBackTheSame) {
  const struct {
    ReturnType type;
    std::string before;
    const char* specifier;
    const char* text;  // as a host may first send it
    const char* value;
    const char* companion;  // for a member, the head's number
    int role = 0;           // a member of the head's family, rather than another head
  } kCases[] = {
      {RT_T1, "", "13405", "500 3", "500", "3"},
      {RT_T1, Kw("12002", "1") + Kw("PERSON-NAME", "Léa"), "13623", "500 07/03/2024", "500",
       "07-03-2024"},
      {RT_T1, "", "12720", "500 1 234", "500", "1234"},
      {RT_T1, "", "SPARE-AMOUNT", "500 a gift", "500", "a gift"},
      {RT_T1, "", "13958", "07032024 3", "07-03-2024", "3"},
      {RT_T1, Kw("14530", "8"), "14611", "5 12", "5", "12"},
      {RT_T1, "", "12502", "words 52", "words", "52"},
      {RT_T1, "", "RELATION", "3", "3", "", 3},
      {RT_T2, Kw("27096", "Row"), "27107", "100 1 234", "100", "1234"},
      {RT_T2, "", "20847", "500 3", "500", "3"},
      {RT_T2, "", "SPARE-AMOUNT", "500 a gift", "500", "a gift"},
      {RT_T2, "", "20290", "07/03/2024 17", "07-03-2024", "17"},
      {RT_T2, "", "12502", "words 3", "words", "3"},
      // A line's code and its amount: two numbers, so the value comes first.
      {RT_T2, Kw("23200", "1"), "23210", "107 1 234", "107", "1234"},
      {RT_T3, "", "30275", "500 3", "500", "3"},
      {RT_T3, "", "SPARE-AMOUNT", "500 a gift", "500", "a gift"},
      // The companion first, as such a value was always taken.
      {RT_T3, Kw("12002", "7") + Kw("13572", "1"), "30342", "15/06/2024 4", "4", "15-06-2024"},
      {RT_T3, Kw("12002", "7") + Kw("13572", "1"), "30342", "15-06-2024 rent", "rent",
       "15-06-2024"},
      {RT_T3, "", "30146", "07-03-2024 2", "07-03-2024", "2"},
      {RT_T3, "", "12502", "words 3", "words", "3"},
      {RT_T5013, "", "21063", "100 1234", "100", "1234"},
      {RT_T5013, "", "22140", "500 5", "500", "5"},
      {RT_T5013, "", "SPARE-AMOUNT", "500 a gift", "500", "a gift"},
      {RT_T5013, "", "20290", "07032024 17", "07-03-2024", "17"},
      {RT_T5013, "", "12502", "words 3", "words", "3"},
      // The amount first, as such a value was always taken, where the line cannot be -5.
      {RT_T5013, Kw("23200", "1"), "23210", "-5 107", "107", "-5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.specifier) + " of type " + std::to_string(c.type));
    const TestSession session(c.type, 2024);
    const Client head = CreateClient();
    const auto client = [&] { return c.role != 0 ? AddMember(head, c.role) : CreateClient(); };
    const Client first = client();
    Store(first, c.before + Kw(c.specifier, c.text));
    const std::vector<Value> read = ValuesOf(first, c.specifier);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].text, c.value);
    EXPECT_EQ(read[0].companion, c.role != 0 ? head.number : c.companion);

    const Client second = client();
    Store(second, c.before + Kw(c.specifier, read[0].text + " " + read[0].companion));
    EXPECT_EQ(ValuesOf(second, c.specifier), read);
  }
}

}  // namespace
}  // namespace kvw1z::host
