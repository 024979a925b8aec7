/*
 * Checks how note texts are cleaned, stored as paragraphs of a family member and named by short
 * values in the store. NoteSetText finds its member and plan through the global g_NoteCtx, which
 * the fixture sets before each test and clears before the member is destroyed.
 */
#include "keywords/store/notes.h"

#include <gtest/gtest.h>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/fam_mem.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr int kNote = 1;
constexpr int kPermanentNote = 2;
constexpr int kPlan = 3;

class NotesTest : public testing::Test {
 protected:
  NotesTest() { g_NoteCtx = {&member_, kPlan}; }
  ~NotesTest() override { g_NoteCtx = {}; }

  // Turns an empty result into the word nothing, so that a test can compare it as text.
  static std::string Set(int kwNo, int instance, std::string_view text) {
    return NoteSetText(FindKeywordIndex(kwNo), instance, text).value_or("nothing");
  }
  const CPara* PlanNote(int instance) {
    return member_.GetMemRecParaMgr(kRecPlanNotes, kPlan).GetPara(kNote, instance);
  }

  TestSession session_{RT_T1, 2024, "1 note length=20 repeating\n2 note permanent\n3"};
  CFamMemAllData member_{1, ROLE_HH, 0};
};

// Instance 0 asks for a free one, here 1. Control characters become line breaks or spaces, and a
// wrap is marked by \r, apart from the \n of a real break: "z y x one two three" has 19
// characters, so "four" would pass 20.
TEST_F(NotesTest, TextsAreCleanedAndWrapped) {
  EXPECT_EQ(Set(kNote, 0, "a\r\nb\x04z\x01y\xA3x one two three four five"), "1 a");
  EXPECT_EQ(PlanNote(1)->text, "a\nb\nz y x one two three\rfour five");
}

// The title is cut to 46 characters. A permanent note is kept under plan 0, whatever plan is set.
TEST_F(NotesTest, TheValueTextIsTheInstanceAndTheTitle) {
  EXPECT_EQ(Set(kPermanentNote, 12, std::string(60, 'x')), "12 " + std::string(46, 'x'));
  EXPECT_NE(member_.GetMemRecParaMgr(kRecPermanentNotes, 0).GetPara(kPermanentNote, 12), nullptr);
  g_NoteCtx = {};
  EXPECT_EQ(Set(kNote, 0, "a"), "nothing");
}

TEST_F(NotesTest, AParagraphGoesWithTheLastValueThatNamesIt) {
  const std::string value = Set(kNote, 0, "shared");
  KwInsert(KwNewItem(PosOf(kNote, 1), value));
  KwReleaseNote(KwInsert(KwNewItem(PosOf(kNote, 2), value)));
  EXPECT_NE(PlanNote(1), nullptr);
  KwRemoveAt(PosOf(kNote, 2));
  // The value being released is still in the store, so it must not count as another user of the
  // paragraph.
  KwReleaseNote(*KwFirstNode(kNote));
  EXPECT_EQ(PlanNote(1), nullptr);
}

TEST_F(NotesTest, OnlyAnEmptyValueIsRemoved) {
  KwSetIfAbsent(kNote, "");
  KwSetIfAbsent(3, "0");
  // Keyword 4 is not in the dictionary, and asking for it must do no harm.
  for (int kwNo : {kNote, 3, 4}) KwRemoveEmptyValue(kwNo);
  EXPECT_FALSE(KwExists(kNote));
  EXPECT_TRUE(KwExists(3));
}

}  // namespace
}  // namespace kvw1z
