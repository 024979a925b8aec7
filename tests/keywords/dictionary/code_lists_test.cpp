/*
 * Checks how a code becomes a text and a text becomes a code: the marks in stored texts, the
 * formatting of a keyword's value, and the search of a list by code, by text or entry by entry.
 * Most tests open a session on a small dictionary and then call free functions, which answer from
 * the lists of that session. A lookup leaves a position behind for the next one, so the order of
 * the lookups in a test matters. The last test loads lists from a packed file of an older format
 * instead.
 */
#include "keywords/dictionary/code_lists.h"

#include <gtest/gtest.h>

#include "keywords/dictionary/code_text.h"
#include "support/test_session.h"
#include "sysfiles/container.h"

namespace kvw1z {
namespace {

using namespace std::string_literals;
using enum LookupMode;

// Keyword 10 has a list, 11 is a code without one, and 12 names a list that is not defined here.
// Only entry 1 is single-use, and its text depends on the year.
constexpr char kDictionary[] = R"*(
  10 code list=60
  11 code
  12 code list=240
  list 60 default=3
    1 "Québec #1 {year}-1"  single-use
    2 "(ontario)"
    3 "Other"
  end)*";

// The code of the entry; 0 for none.
int Lookup(int listNo, const CodeQuery& query) {
  const CodeListEntry* entry = LookupCodeListEntry(listNo, query);
  return entry != nullptr ? entry->code : 0;
}

TEST(CodeText, ExpandsItsMarks) {
  // The year is 2023, and a sign with digits moves it: +1 gives 2024 and -2 gives 2021. A slash
  // ends the mark, so that "-2" behind it stays text, as does a sign without digits. A Q part is
  // kept for Quebec, dropped otherwise, and left as it stands if it is never closed. The last case
  // loses its first @ and the spaces at its end, and gets its é in another code page.
  const struct {
    const char* stored;
    const char* shown;
    bool isQuebec;
  } cases[] = {
      {"Taxes for \x98+1", "Taxes for 2024"},
      {"\x98/-2 \x98-2 plan \x98-", "2023-2 2021 plan 2023-"},
      {"Amount~P extra~/P due", "Amount due"},
      {"Amount~p extra", "Amount"},
      {"A~Pb~Ec", "A~Pbc"},
      {"A~/Eb~x~", "Ab~x~"},
      {"A~/Pb~Pc", "A~/Pb~Pc"},
      {"Tax<Q (Quebec)/> due<Q!/>", "Tax (Quebec) due!", true},
      {"Tax<Q (Quebec)/> due<Q!/>", "Tax due"},
      {"Tax<Q open", "Tax<Q open"},
      {"@caf\x82@  ", "caf\xE9@"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandCodeText(c.stored, 2023, c.isQuebec), c.shown);
}

TEST(CodeLists, FormatsCodedValues) {
  const TestSession session(RT_T1, 2024, kDictionary);
  using enum CodeStatus;
  // Code 3 is listed but is the default, which gets a status of its own. An unlisted code shows
  // its number, and 0 shows nothing. List 240 is not in the dictionary, yet 7 counts as listed,
  // with the number as its text. "Qu\xE9" is cut off from "bec" because b and e are hex digits and
  // would be read as part of the escape.
  const struct {
    int kwNo;
    int code;
    CodedValue expected;
  } cases[] = {
      {10,
       1,
       {kListed,
        "Qu\xE9"
        "bec #1 2023"}},
      {10, 3, {kDefault, "Other"}},
      {10, 4, {kUnlisted, "4"}},
      {10, 0, {kUnlisted, ""}},
      {11, 1, {kUnlisted, ""}},
      {99, 1, {kUnlisted, ""}},
      {12, 7, {kListed, "7"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatCodedValue(c.kwNo, c.code, false), c.expected) << c.kwNo << " " << c.code;
}

TEST(CodeLists, AreCompleteOnlyWhenTheySaySo) {
  const TestSession session(RT_T2, 2024, "list 60 complete\n1\nend\nlist 61\n1\nend\n");
  EXPECT_TRUE(IsCompleteCodeList(60));
  for (const int listNo : {0, 61, 62}) EXPECT_FALSE(IsCompleteCodeList(listNo)) << listNo;
}

TEST(CodeLists, FindsEntriesByCodeAndByText) {
  const TestSession session(RT_T1, 2024, kDictionary);
  EXPECT_TRUE(FindCodeListEntry(60, 1)->IsSingleUse());
  EXPECT_FALSE(FindCodeListEntry(60, 2)->IsSingleUse());
  // The code comes first here and the list second, the reverse of FindCodeListEntry. 59 and 61 are
  // the neighbours of the only list.
  for (const int listNo : {-1, 0, 59, 61}) EXPECT_FALSE(CodeListHasCode(1, listNo));
  // A search by text ignores spaces, capitals and accents and sees the text with its year filled
  // in, but it needs the whole text: "Ontari" finds nothing.
  EXPECT_EQ(Lookup(60, {.mode = kByText, .text = "( Ontario)"}), 2);
  EXPECT_EQ(Lookup(60, {.mode = kByText, .text = "QUEBEC #1 2023"}), 1);
  EXPECT_EQ(Lookup(60, {.mode = kByText, .text = "Ontari"}), 0);
}

TEST(CodeLists, TheNextEntryFollowsThePreviousLookupInTheSameList) {
  const TestSession session(RT_T1, 2024, kDictionary);
  EXPECT_EQ(Lookup(60, {kByCode, 2}), 2);
  EXPECT_EQ(Lookup(60, {kNextCurrent}), 3);
  EXPECT_EQ(Lookup(60, {kNextCurrent}), 0);
  // List 59 does not exist, but the lookup still takes the position away from list 60, so the next
  // entry there is the first again.
  EXPECT_EQ(Lookup(59, {kFirstCurrent}), 0);
  EXPECT_EQ(Lookup(60, {kNextCurrent}), 1);
}

TEST(CodeLists, AFirmEditionHasItsOwnLabels) {
  TestSession session(RT_T1, 2024, kDictionary);
  // The edition replaces the labels of codes 1 and 3 and leaves that of 2 as the dictionary has
  // it.
  session.Configure("quorveltax = yes");
  EXPECT_EQ(FormatCodedValue(10, 1, false).text, "Tax Vela");
  EXPECT_EQ(FormatCodedValue(10, 2, false).text, "(ontario)");
  EXPECT_EQ(FormatCodedValue(10, 3, false).text, "Tax Prep");
}

TEST(CodeLists, ReadsTheShortRecordsOfVersion2) {
  const TestSession session(RT_T1, 2024, "10");
  const sysfiles::Sections sections = {
      // List 1 has 10003 entries, which are three.
      {kSectionCodeLists, "\2\0\3\0\3\0"s + std::string(8, '\0') + "\0\0\x13\x27\0\0\7\0"s},
      // Codes 7, 8 and 9: for every year and single-use, for next year, and for this year.
      {kSectionCodeEntries,
       "\7\0\x01\0\1\0\3\0\0\0\0\0"
       "\x8\0\x40\0\0\0\0\0\0\0\0\0"
       "\x9\0\x80\0\0\0\0\0\0\0\0\0"s},
      {kSectionCodeTexts, "abc\0\0"s},
  };
  SysFileIn file;
  ASSERT_TRUE(file.Init(session.CurrentFolder().Write("old", sysfiles::PackSysFile(sections, 2))));
  ASSERT_TRUE(LoadCodeLists(file));

  // This has to hold before the next line makes sense, as that goes on from the position left
  // here. It then skips 8, which is for next year, and gives 9.
  ASSERT_EQ(Lookup(1, {kFirstCurrent}), 7);
  EXPECT_EQ(Lookup(1, {kNextCurrent}), 9);
  EXPECT_EQ(GetCodeListEntryText(*FindCodeListEntry(1, 7), false), "bc");
  EXPECT_TRUE(FindCodeListEntry(1, 7)->IsSingleUse());
  EXPECT_EQ(GetCodeListDefault(1), 7);
  EXPECT_TRUE(IsDynamicCodeList(200));
}

}  // namespace
}  // namespace kvw1z
