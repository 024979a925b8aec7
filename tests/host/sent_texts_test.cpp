// An amount or a date is stored only in a form that reads as what was sent, and a text that is too
// long for its room is stored cut. Either way the response says so.
#include <gmock/gmock.h>

#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string NotStored(const std::string& specifier, const std::string& why) {
  return "Did not store KW " + specifier + ": " + why;
}

std::string Cut(const std::string& specifier, size_t kept) {
  return "Stored KW " + specifier + " cut to " + std::to_string(kept) + " characters";
}

// A refused text leaves the value that was there, and the entry behind it in the same request
// is stored.
class SentTextTest : public testing::Test {
 protected:
  void ExpectStored(const std::string& specifier, const std::string& text,
                    const std::string& stored) {
    EXPECT_EQ(Update(client_, Kw(specifier, text)), Reply()) << text;
    EXPECT_EQ(TextOf(client_, specifier), stored) << text;
  }

  void ExpectRefused(const std::string& specifier, const std::string& before,
                     const std::string& text, const std::string& why) {
    Store(client_, Kw(specifier, before) + Kw("1002", ""));
    EXPECT_THAT(Update(client_, Kw(specifier, text) + Kw("1002", "after")).errors,
                ElementsAre(NotStored(specifier, "\"" + text + "\" " + why)));
    EXPECT_EQ(TextOf(client_, specifier), before) << text;
    EXPECT_EQ(TextOf(client_, "1002"), "after") << text;
  }

  TestSession session_{RT_T1, 2024};
  Client client_ = CreateClient();
};

TEST_F(SentTextTest, AnAmountIsAPlainNumber) {
  const struct {
    const char* text;
    const char* stored;
  } kTaken[] = {
      {"1234", "1234"},
      {"-5", "-5"},
      {"+5", "+5"},
      {"60000.50", "60000.50"},
      {".05", ".05"},
      {"5.", "5."},
      {" 75\t", "75"},
      {"1 234", "1234"},
      {"-1 234 567.50", "-1234567.50"},
      {"5^", "5^"},
      {"1200?", "1200?"},
      {"?", "?"},
  };
  for (const auto& c : kTaken) ExpectStored("14176", c.text, c.stored);
  for (const char* text : {"60,000", "$60000", "12O0", "1 23", "1234 567", "1 234,50", "1e5",
                           "(500)", "5-", "- 5", ".", "-", "?5", "1.5.0", "60 000 $"})
    ExpectRefused("14176", "100", text, "is not a plain number");
}

TEST_F(SentTextTest, AnAmountBesideItsCompanionIsAPlainNumberToo) {
  Store(client_, Kw("SPARE-AMOUNT", "500 gift"));
  EXPECT_THAT(ValuesOf(client_, "SPARE-AMOUNT"), ElementsAre(Value{8515, "500", 1, 1, "gift"}));
  EXPECT_THAT(Update(client_, Kw("SPARE-AMOUNT", "5,00 gift")).errors,
              ElementsAre(NotStored("SPARE-AMOUNT", "\"5,00\" is not a plain number")));
  EXPECT_EQ(TextOf(client_, "SPARE-AMOUNT"), "500");

  // A line of a schedule keeps its code in the value, and its amount in the companion.
  const TestSession corporations(RT_T2, 2024);
  const Client client = CreateClient();
  Store(client, Kw("23200", "1") + Kw("23210(107)", "1 234"));
  EXPECT_THAT(ValuesOf(client, "23210"), ElementsAre(Value{23210, "107", 1, 1, "1234"}));
  EXPECT_THAT(Update(client, Kw("23210(107)", "60,000")).errors,
              ElementsAre(NotStored("23210(107)", "\"60,000\" is not a plain number")));
  EXPECT_THAT(ValuesOf(client, "23210"), ElementsAre(Value{23210, "107", 1, 1, "1234"}));

  // So is an amount behind an amount.
  Store(client, Kw("27096", "Row") + Kw("27107", "100 1 234"));
  EXPECT_THAT(ValuesOf(client, "27107"), ElementsAre(Value{27107, "100", 1, 1, "1234"}));
  EXPECT_THAT(Update(client, Kw("27096", "Row") + Kw("27107", "100 1 23")).errors,
              ElementsAre(NotStored("27107", "\"1 23\" is not a plain number")));
  EXPECT_THAT(ValuesOf(client, "27107"), ElementsAre(Value{27107, "100", 1, 1, "1234"}));
}

// The checks read a code as the number that it begins with.
TEST_F(SentTextTest, ACodeIsANumber) {
  Store(client_, Kw("13405", "9 3"));
  EXPECT_THAT(Update(client_, Kw("13405", "1 234 5") + Kw("1002", "after")).errors,
              ElementsAre(NotStored("13405", "\"234 5\" is not a code")));
  EXPECT_THAT(ValuesOf(client_, "13405"), ElementsAre(Value{13405, "9", 1, 1, "3"}));
  EXPECT_EQ(TextOf(client_, "1002"), "after");
  for (const char* text : {"3a", "8 5", "10.5", "8^a"})
    ExpectRefused("PROVINCE", "8", text, "is not a code");
  ExpectStored("PROVINCE", " 9 ", "9");
  // The "other" country carries the preparer's words.
  Store(client_, Kw("7001", "16"));
  ExpectStored("12173", "256 Narnia", "256 Narnia");
  ExpectStored("12173", "Narnia", "256 Narnia");
}

// Behind an amount, words go with the "other" code, 10 for 14099, also when that code comes first;
// another code carries no words.
TEST_F(SentTextTest, ACodeBehindItsAmountCarriesWordsOnlyAsTheOtherCode) {
  for (const char* text : {"500 my words", "500 10 my words"}) {
    Store(client_, Kw("14099", text));
    EXPECT_THAT(ValuesOf(client_, "14099"), ElementsAre(Value{14099, "500", 1, 1, "10 my words"}))
        << text;
  }
  Store(client_, Kw("14099", "500 3"));
  for (const char* code : {"3^", "3 words", "3a"})
    EXPECT_THAT(Update(client_, Kw("14099", std::string("600 ") + code)).errors,
                ElementsAre(NotStored("14099", "\"" + std::string(code) + "\" is not a code")));
  EXPECT_THAT(ValuesOf(client_, "14099"), ElementsAre(Value{14099, "500", 1, 1, "3"}));
}

// The mark is part of what was sent.
TEST_F(SentTextTest, ARefusedTextIsQuotedAsSent) {
  EXPECT_THAT(Update(client_, Kw("14176", "\xFB\xFB")).errors,
              ElementsAre(NotStored("14176", "\"ûû\" is not a plain number")));
}

// The entries after a refused head would otherwise go into the slip before.
TEST_F(SentTextTest, TheRowOfARefusedHeadIsNotStored) {
  Store(client_, Insert("15079", "52000") + Kw("12469", "100"));
  EXPECT_THAT(
      Update(client_, Insert("15079", "8,000") + Kw("12469", "200") + Kw("1002", "after")).errors,
      ElementsAre(NotStored("15079", "\"8,000\" is not a plain number"),
                  NotStored("12469", "the entry that opens its row was not stored")));
  EXPECT_THAT(TextsOf(client_, "12469"), ElementsAre("100"));
  EXPECT_EQ(TextOf(client_, "1002"), "after");
}

// A person's amount, and the date that goes with it.
TEST_F(SentTextTest, ADateBehindItsAmountReadsAsDayMonthAndYear) {
  const std::string person = Kw("12002", "1") + Kw("PERSON-NAME", "Léa");
  for (const char* date : {"07032024", "07/03/2024", "07-03-2024"}) {
    const Client client = CreateClient();
    Store(client, person + Kw("13623", std::string("500 ") + date));
    EXPECT_THAT(ValuesOf(client, "13623"), ElementsAre(Value{13623, "500", 1, 1, "07-03-2024"}))
        << date;
  }
  Store(client_, person + Kw("13623", "500 07032024"));
  EXPECT_THAT(Update(client_, person + Kw("13623", "600 7/3/2024")).errors,
              ElementsAre(NotStored("13623", "\"7/3/2024\" is not a date")));
  EXPECT_THAT(ValuesOf(client_, "13623"), ElementsAre(Value{13623, "500", 1, 1, "07-03-2024"}));
}

// The checks read a count or a number of days from the start of its text, as they read an amount.
TEST_F(SentTextTest, ANumberIsAPlainNumberToo) {
  for (const auto& [text, stored] : {std::pair{"12", "12"}, {" 1 234 ", "1234"}, {"-3", "-3"}})
    ExpectStored("13250", text, stored);
  for (const char* text : {"1,5", "12 days", "1 23", "#4"})
    ExpectRefused("13250", "7", text, "is not a plain number");

  Store(client_, Kw("12720", "500 1 234"));
  EXPECT_THAT(ValuesOf(client_, "12720"), ElementsAre(Value{12720, "500", 1, 1, "1234"}));
  EXPECT_THAT(Update(client_, Kw("12720", "500 1,5")).errors,
              ElementsAre(NotStored("12720", "\"1,5\" is not a plain number")));
  EXPECT_THAT(ValuesOf(client_, "12720"), ElementsAre(Value{12720, "500", 1, 1, "1234"}));
}

TEST_F(SentTextTest, ADateReadsAsDayMonthAndYear) {
  for (const char* text :
       {"07031965", "07/03/1965", "07-03-1965", "07.03.1965", "07 03 1965", " 07031965 "})
    ExpectStored("BIRTHDATE", text, "07-03-1965");
  for (const char* text : {"7/3/1965", "5-13-2020", "March 7, 1965", "1965-03-07", "07x03x1965",
                           "0703196", "07/03/65", "07/03/1965 3"})
    ExpectRefused("BIRTHDATE", "01-01-1960", text, "is not a date");
}

// The checks report a date that does not exist.
TEST_F(SentTextTest, ADateOfTheRightShapeIsStoredAndChecked) {
  for (const char* text : {"31-04-1965", "29021965", "15/13/1965"}) {
    Store(client_, Kw("BIRTHDATE", text));
    EXPECT_TRUE(HasDiagnostic(client_, 204)) << text;
  }
  Store(client_, Kw("BIRTHDATE", "29-02-1964"));
  EXPECT_FALSE(HasDiagnostic(client_, 204));
}

// The mark stands before the stored form, and counts as one character of the room.
TEST_F(SentTextTest, AMarkedValueTakesTheSameForms) {
  Store(client_, Kw("BIRTHDATE",
                    "\xFB"
                    "07031965") +
                     Kw("14176",
                        "\xFB"
                        "1 234"));
  EXPECT_EQ(TextOf(client_, "BIRTHDATE"), "07-03-1965");
  EXPECT_EQ(TextOf(client_, "14176"), "1234");
  EXPECT_THAT(Update(client_, Kw("1002", "\xFB" + std::string(300, 'x'))).errors,
              ElementsAre(Cut("1002", 254)));
  EXPECT_EQ(TextOf(client_, "1002"), std::string(253, 'x'));
}

// The header keeps these codes in fields of one or two characters, and a cut code would be another.
TEST_F(SentTextTest, ACodeFitsItsFieldOfTheHeader) {
  const struct {
    const char* specifier;
    const char* before;
    const char* text;
    const char* room;
  } kCases[] = {
      {"STATUS", "2", "123", "2 characters"},   {"702", "1", "12", "1 character"},
      {"PROVINCE", "1", "100", "2 characters"}, {"LANGUAGE", "1", "10", "1 character"},
      {"RELATION", "1", "123", "2 characters"},
  };
  for (const auto& c : kCases)
    ExpectRefused(c.specifier, c.before, c.text, std::string("is not a code of at most ") + c.room);
  ExpectStored("STATUS", "12", "12");
  ExpectStored("STATUS", "-1", "-1");

  const TestSession corporations(RT_T2, 2024);
  const Client client = CreateClient();
  EXPECT_THAT(Update(client, Kw("LANGUAGE", "12")).errors,
              ElementsAre(NotStored("LANGUAGE", "\"12\" is not a code of at most 1 character")));
}

// The load takes keyword 706 back from the header only as 1 or 2; any other code would be lost.
TEST_F(SentTextTest, TheHeaderKeeps706AsOneOrTwo) {
  for (const char* text : {"0", "3", "-1", "x"})
    ExpectRefused("706", "2", text, "is neither 1 nor 2");
  ExpectStored("706", "1", "1");

  const TestSession trusts(RT_T3, 2024);
  const Client trust = CreateClient();
  EXPECT_THAT(Update(trust, Kw("706", "3")).errors,
              ElementsAre(NotStored("706", "\"3\" is neither 1 nor 2")));
  Store(trust, Kw("706", "2"));
  EXPECT_EQ(TextOf(trust, "706"), "2");
}

TEST(SentTexts, ATextIsCutToItsRoom) {
  const std::string word(254, 'w');
  const struct {
    ReturnType type;
    std::string specifier;
    std::string text;
    size_t kept;  // 0 when all of it is
  } kCases[] = {
      {RT_T1, "FIRSTNAME", std::string(45, 'f'), 30},
      {RT_T1, "LASTNAME", std::string(30, 'l'), 0},
      {RT_T1, "SIN", "130 692 544 0", 11},
      {RT_T1, "USERCODE", "ABCDE", 4},
      {RT_T1, "STREET", std::string(300, 's'), 254},
      {RT_T1, "1002", std::string(254, 't'), 0},
      {RT_T1, "SPARE-AMOUNT", "500 " + std::string(200, 'c'), 131},
      {RT_T1, "NOTE", std::string(10000, 'n'), 9999},
      {RT_T3, "NAME", std::string(61, 't'), 60},
      {RT_T3, "12502", word + " 3", 254},
      {RT_T2, "NAME", std::string(181, 'c'), 180},
      {RT_T2, "NAME", std::string(180, 'c'), 0},
      {RT_T2, "103", std::string(61, 'o'), 60},
      {RT_T5013, "NAME", std::string(250, 'p'), 180},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.specifier + " of " + std::to_string(c.text.size()));
    const TestSession session(c.type, 2024);
    const Client client = CreateClient();
    const Reply reply = Update(client, Kw(c.specifier, c.text) + Kw("1002", "after"));
    if (c.kept == 0)
      EXPECT_THAT(reply.errors, IsEmpty());
    else
      EXPECT_THAT(reply.errors, ElementsAre(Cut(c.specifier, c.kept)));
    EXPECT_EQ(TextOf(client, "1002"), "after");
  }
}

// The paragraphs of a note reserve four characters for their own use.
TEST_F(SentTextTest, ANoteSaysWhichCharactersBecameBlanks) {
  EXPECT_THAT(Update(client_, Kw("NOTE", "Prix £100 à 20°C, ¢ et Søren, £5")).errors,
              ElementsAre("Stored KW NOTE with blanks for \"£°¢ø\""));
  EXPECT_EQ(TextOf(client_, "NOTE"), "Prix  100 à 20 C,   et S ren,  5");
  Store(client_, Kw("NOTE", "Prix 100 € à 20 C, et Sören"));
  EXPECT_EQ(TextOf(client_, "NOTE"), "Prix 100 € à 20 C, et Sören");
}

TEST(SentTexts, TheStoredTextIsWhatWasKept) {
  const TestSession session(RT_T1, 2024);
  const Client client = CreateClient();
  std::string note;
  while (note.size() < 10000) note += "words ";
  const Reply reply = Update(
      client, Kw("FIRSTNAME", std::string(29, 'f') + "gh") + Kw("STREET", std::string(300, 's')) +
                  Kw("SPARE-AMOUNT", "500 " + std::string(126, 'c') + "de") + Kw("NOTE", note));
  EXPECT_EQ(reply.errors.size(), 4);
  EXPECT_EQ(TextOf(client, "FIRSTNAME"), std::string(29, 'f') + "g");
  EXPECT_EQ(TextOf(client, "STREET"), std::string(254, 's'));
  EXPECT_THAT(ValuesOf(client, "SPARE-AMOUNT"),
              ElementsAre(Value{8515, "500", 1, 1, std::string(126, 'c') + "d"}));
  EXPECT_EQ(TextOf(client, "NOTE"), note.substr(0, 9999));
}

}  // namespace
}  // namespace kvw1z::host
