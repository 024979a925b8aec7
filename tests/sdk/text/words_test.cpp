/*
 * Checks the skipping of a word and the wrapping of lines.
 */
#include "sdk/text/words.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

TEST(Words, SkipWordGivesWhatFollowsTheFirstWord) {
  EXPECT_EQ(SkipWord("  12.50   3 x"), "3 x");
  EXPECT_EQ(SkipWord("12.50"), "");
}

// At width 7 "aaa bbb" just fits. The '\r' replaces a space, '\n' starts the count anew, and a
// longer word is never cut.
TEST(Words, LinesBreakBeforeTheWordThatPassesTheWidth) {
  const struct {
    const char* text;
    const char* wrapped;
  } cases[] = {
      {"aaa bbb ccc ddd e", "aaa bbb\rccc ddd\re"},
      {"aaa bbbb cc", "aaa\rbbbb cc"},
      {"aaaaaaaaaa b", "aaaaaaaaaa\rb"},
      {"aaaaa\nbbb ccc dd", "aaaaa\nbbb ccc\rdd"},
      {"a\nbbbbbbbbbb", "a\nbbbbbbbbbb"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, 7), c.wrapped);
}

}  // namespace
}  // namespace kvw1z
