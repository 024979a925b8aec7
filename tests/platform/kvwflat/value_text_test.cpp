/*
 * Checks how a value shares one stored text with its companion, mark, note and exclamation or
 * question mark. ComposeValueText and SplitValueText must undo each other, long names are spread
 * over several records and joined again, and a coded text puts a number before its words. Bytes
 * 0xFB and 0xF1 have a special meaning only in the right place; elsewhere they are plain text.
 */
#include "platform/kvwflat/value_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kvw1z {
namespace {

// The cases write the marked byte as ^ and the annotation byte as ~.
std::string Stored(std::string text) {
  std::ranges::replace(text, '^', '\xFB');
  std::ranges::replace(text, '~', '\xF1');
  return text;
}

TEST(ValueText, IsReadAsItWasWritten) {
  const struct {
    const char* stored;
    ValueText text;
    // kInNote writes the question mark right after the note number, so a value without a note gets
    // the number 0.
    QueryPlace place = QueryPlace::kOwnAnnotation;
  } cases[] = {
      {"two words", {"two words"}},
      {"100 7", {"100", "7"}},
      {"100 7~  free text~! ", {.value = "100", .companion = "7\xF1  free text", .exclMark = true}},
      {"^12~& 4~! ", {.value = "12", .marked = true, .noteNo = 4, .exclMark = true}},
      {"12~& 31~? ", {.value = "12", .noteNo = 31, .questionMark = true}},
      {"12~& 0?", {.value = "12", .questionMark = true}, QueryPlace::kInNote},
      {"Ca~on", {"Ca\xF1on"}},
      {"Mu~~& 2", {.value = "Mu\xF1", .noteNo = 2}},
  };
  for (const auto& c : cases) {
    const std::string stored = Stored(c.stored);
    EXPECT_EQ(ComposeValueText(c.text, c.place), stored);
    // The text alone cannot tell "two words" from "100 7", so the caller says whether a companion
    // is expected.
    EXPECT_EQ(SplitValueText(stored, c.text.companion.has_value()), c.text) << c.stored;
  }
}

// Blanks before the first word stay with the value, but the run after it is dropped, so these
// texts are only split, not composed. "100 " has an empty companion, "100" none, and of two notes
// the first counts.
TEST(ValueText, TheCompanionFollowsTheFirstWord) {
  const struct {
    const char* stored;
    ValueText text;
  } cases[] = {
      {"  100   7 8", {"  100", "7 8"}},
      {"100", {"100"}},
      {"100 ", {"100", ""}},
      {"  ", {"  "}},
      {"^100~& 3~& 5", {.value = "100", .marked = true, .noteNo = 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitValueText(Stored(c.stored), true), c.text) << c.stored;
}

// There are at most three pieces, so a name of 200 bytes is cut to 180. The annotation follows the
// last piece written: 150 bytes give 60, 60 and 30 + 3.
TEST(LongName, IsStoredInPiecesOf60) {
  const struct {
    size_t length;
    const char* pieces;  // the annotation adds 3 bytes to the last
  } cases[] = {
      {60, "102:63 "},
      {120, "102:60 27362:63 "},
      {150, "102:60 27362:60 27363:33 "},
      {200, "102:60 27362:60 27363:63 "},
  };
  for (const auto& c : cases) {
    const std::string name(c.length, 'n');
    BodyWriter writer(1000);
    ASSERT_TRUE(AppendLongName(writer, {.value = name, .exclMark = true}));
    const KwRecordBody body(writer.Bytes());
    std::string pieces;
    for (const KwRecord& record : body)
      pieces += std::to_string(record.kwNo) + ":" + std::to_string(record.text.size()) + " ";
    EXPECT_EQ(pieces, c.pieces);

    size_t offset = 0;
    EXPECT_EQ(JoinLongName(body, offset), name.substr(0, 180) + Stored("~! "));
    // JoinLongName leaves the offset on the last piece it took, not behind it, so one more step
    // reaches the end.
    EXPECT_EQ(body.NextOffset(offset), writer.Bytes().size());
  }
}

TEST(CodedText, NeedsACodeBeforeTheSeparator) {
  const std::string stored = ComposeCodedText(256, "Atlantis");
  EXPECT_EQ(stored, Stored("256~  Atlantis"));
  EXPECT_EQ(SplitCodedText(stored), (CodedText{256, "Atlantis"}));
  // These lack the separator, the number, and the two blanks after the separator.
  for (const char* other : {"256", "~  x", "2~o"})
    EXPECT_EQ(SplitCodedText(Stored(other)), std::nullopt) << other;
}

}  // namespace
}  // namespace kvw1z
