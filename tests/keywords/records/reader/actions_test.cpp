/*
 * Runs single edits over short lists of records and compares the whole list that comes out.
 * Convert ties an action to one keyword, so it runs at each such record that the reader comes to,
 * and a later run sees what an earlier one changed. The cases behind the table call the helpers
 * for sums, linked groups and looking back from a lambda, and the text helpers directly.
 */
#include "keywords/records/reader/actions.h"

#include <gtest/gtest.h>

#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/sums.h"
#include "keywords/records/reader/texts.h"
#include "table_reader.h"

namespace kvw1z {
namespace {

TEST(ConversionActions, EachDoesItsEditToKeyword1) {
  // A value outside the map leaves its record alone, keyword included: "5" stays a 1 while "4 x"
  // becomes 2 "13" and loses its companion. Turning into a column makes a 2 of "0.00" if none
  // stands before the record, and otherwise joins the one that does, as 6 joins 2 "9". In the
  // first merge column 1 gets 80 + 50 = 130, because the second record has no column and counts
  // there with its own amount.
  const struct {
    const char* name;
    Action action;
    Recs in;
    Recs out;
  } cases[] = {
      {"value", MapValue({{4, 13}}, 2), {{1, "4 x"}, {1, "5"}}, {{2, "13"}, {1, "5"}}},
      {"companion", MapCompanion({{8, 33}}), {{1, "5  8 x"}, {1, "8"}}, {{1, "5  33"}, {1, "8"}}},
      {"first companion", SetCompanion(99), {{1, "500"}}, {{1, "500 99"}}},
      {"code", AppendCode(7, 2), {{1, "5 1"}}, {{2, "5 1 7"}}},
      {"drop", Drop(), {{1, ""}, {9951, "1"}}, {{9951, "1"}}},
      {"drop columns",
       DropWithColumns(),
       {{1, ""}, {9951, "1"}, {2, ""}, {9951, "2"}},
       {{2, ""}, {9951, "2"}}},
      {"into a column",
       TurnIntoColumn(2),
       {{1, "5 3"}, {3, ""}, {2, "9"}, {1, "6"}},
       {{2, "0.00"}, {9951, "5"}, {3, ""}, {2, "9"}, {9951, "6"}}},
      {"out of a column",
       TurnColumnInto(2),
       {{1, ""}, {9951, "5"}, {1, ""}, {9952, "6"}},
       {{1, ""}, {2, "5"}, {1, ""}, {9952, "6"}}},
      {"wrap", WrapInLinkedGroup(2), {{1, "a"}}, {{9988, ""}, {2, "a"}, {9989, ""}}},
      {"to the group's end",
       RenumberAhead(RestOfGroup, {{2, 3}}),
       {{1, ""}, {9989, ""}, {2, ""}, {9999, ""}, {2, ""}},
       {{1, ""}, {9989, ""}, {3, ""}, {9999, ""}, {2, ""}}},
      {"to the instance's end",
       DeleteAhead(RestOfInstance, 2),
       {{1, ""}, {2, "a"}, {9989, ""}, {2, "b"}},
       {{1, ""}, {9989, ""}, {2, "b"}}},
      {"merge",
       MergeAmounts(),
       {{9998, ""}, {1, "100"}, {9951, "80"}, {2, "x"}, {1, "50"}, {9999, ""}, {1, "7.4"}},
       {{9998, ""}, {1, "150"}, {9951, "130"}, {2, "x"}, {9999, ""}, {1, "7"}}},
      {"merge leaves no summed column behind",
       MergeAmounts(kCtlLinkedEnd),
       {{9988, ""}, {1, "100"}, {9958, "80"}, {2, "x"}, {1, "50"}, {9958, "70"}, {9989, ""}},
       {{9988, ""}, {1, "150"}, {2, "x"}, {9989, ""}}},
      {"no merge at the start", MergeAmounts(), {{1, "1.25"}}, {{1, "1.25"}}},
  };
  // The guard is empty, so keyword 1 alone decides where an action runs; the other keywords in a
  // row show what it must leave as it is.
  for (const auto& c : cases) EXPECT_EQ(Convert(c.in, {{1, {}, c.action}}), c.out) << c.name;
}

TEST(ConversionActions, ASumTakesTheMatchingRecordsOfARun) {
  RecSum sum;
  const auto take = [&](KwRdr& r) {
    // The rule also runs at the records of keyword 1 that are left. Without this check their own,
    // later sums would replace the first one.
    if (sum.count == 0) sum = TakeSum(RunBehind(r.Current()), 1, {6, 7});
  };
  EXPECT_EQ(Convert({{1, "1 6"}, {1, "2.5 7"}, {1, "4 8"}, {1, "8.5 6"}, {2, ""}, {1, "16 6"}},
                    {{1, {}, take}}),
            (Recs{{1, "1 6"}, {1, "4 8"}, {2, ""}, {1, "16 6"}}));
  // 2.5 + 8.5 is 11, while the value adds the whole parts, 2 + 8. The record at which the sum
  // starts is not in it, "4 8" has another companion, and the 2 ends the run before "16 6".
  EXPECT_EQ(sum.amount, 11);
  EXPECT_EQ(sum.value, 10);
}

TEST(ConversionActions, ARecordJoinsTheLinkedGroupOrGetsOne) {
  // The first 1 has no linked group right behind it and gets one headed "88". The second has one,
  // so the new record goes in behind its 9988, which keeps its "7".
  const auto link = [](KwRdr& r) { InsertIntoLinkedGroup(r.Current(), "88", {2, "new"}); };
  EXPECT_EQ(Convert({{1, ""}, {1, ""}, {9988, "7"}, {3, ""}}, {{1, {}, link}}), (Recs{{1, ""},
                                                                                      {9988, "88"},
                                                                                      {2, "new"},
                                                                                      {9989, ""},
                                                                                      {1, ""},
                                                                                      {9988, "7"},
                                                                                      {2, "new"},
                                                                                      {3, ""}}));
}

TEST(ConversionActions, LookingBackStopsAtTheEndOfAGroup) {
  const auto copy = [](KwRdr& r) {
    // The nearest 2 before the record counts, which is "b" for the second 1. Behind the 9999
    // nothing is found and the text stays empty.
    if (const auto head = FindBackInGroup(r.Current(), 2)) r.Current().SetText(head->Text());
  };
  EXPECT_EQ(Convert({{2, "a"}, {1, ""}, {2, "b"}, {1, ""}, {9999, ""}, {1, ""}}, {{1, {}, copy}}),
            (Recs{{2, "a"}, {1, "a"}, {2, "b"}, {1, "b"}, {9999, ""}, {1, ""}}));
}

TEST(ConversionActions, CompanionsComeAndGoBeforeTheAnnotations) {
  // An annotation starts at \xF1 with a sign such as & or ! behind it. In the last row a letter
  // follows \xF1, so the byte is part of the word and "Pe\xF1o" is dropped as the companion. An
  // inserted word leaves the old companion in place, two spaces further on.
  const struct {
    const char* text;
    const char* withWord;
    const char* without;
  } cases[] = {
      {"10", "10 W", "10"},
      {" 10 ", " 10 W", " 10"},
      {"10 X", "10 W  X", "10"},
      {"10\xF1& 2", "10 W \xF1& 2", "10\xF1& 2"},
      {"10 X\xF1! ", "10 W  X\xF1! ", "10\xF1! "},
      {"a\xF1o Pe\xF1o", "a\xF1o W  Pe\xF1o", "a\xF1o"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InsertCompanionWord(c.text, "W"), c.withWord);
    EXPECT_EQ(DropCompanion(c.text), c.without);
  }
}

}  // namespace
}  // namespace kvw1z
