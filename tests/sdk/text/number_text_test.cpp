/*
 * Checks the grouping of digits in a number's text and the filling with zeros to eight places.
 */
#include "sdk/text/number_text.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// Grouping stops at a space after the digits. Of 16 whole digits the last 13 are kept.
TEST(NumberText, WholeDigitsAreGroupedByThree) {
  const struct {
    const char* number;
    const char* formatted;
  } cases[] = {
      {"1234567.89", "1,234,567.89"},
      {"-123", "-123"},
      {"-1234", "-1,234"},
      {" 123456", " 123,456"},
      {"0.12345", "0.12345"},
      {"1234 5678", "1,234"},
      {"", ""},
      {"1234567890123456.00", "4,567,890,123,456.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumberText(c.number, ',', '.'), c.formatted);
  // A NUL separator turns grouping off; the decimal point is still replaced.
  EXPECT_EQ(FormatNumberText("1234.50", '\0', ','), "1234,50");
}

TEST(NumberText, ZeroFillNeverCuts) {
  EXPECT_EQ(ZeroFillTo8("123"), "00000123");
  EXPECT_EQ(ZeroFillTo8("123456789"), "123456789");
}

}  // namespace
}  // namespace kvw1z
