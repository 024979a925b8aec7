/*
 * Checks how a text is broken into pages of kPageLines lines with kPageColumns columns.
 */
#include "platform/quillixpdf/pages.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

TEST(Pages, FollowTheTextAndLoseNothingThatOverflows) {
  const std::string full(kPageColumns, 'x');
  Page fullPage(kPageLines);
  fullPage.back() = "a";
  const std::string toLastLine(kPageLines - 1, '\n');
  // Two form feeds in a row leave an empty page between them, but one at the end adds none. A full
  // line and its line break take one line.
  const std::pair<std::string, std::vector<Page>> kCases[] = {
      {"", {{}}},
      {"a\r\n\r\nb\n", {{"a", "", "b"}}},
      {"a\n\f\fb\n\f\n", {{"a"}, {}, {"b"}}},
      {std::string("a\tb\0c\0\0", 7), {{"a       b c"}}},
      {full + "\r\n" + full + "y", {{full, full, "y"}}},
      {toLastLine + "a\n\n\fb", {fullPage, {"b"}}},
      {toLastLine + "a\nb", {fullPage, {"b"}}},
  };
  for (const auto& [text, pages] : kCases) EXPECT_EQ(BreakIntoPages(text), pages) << text;
}

}  // namespace
}  // namespace kvw1z
