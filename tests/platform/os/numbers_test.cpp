/*
 * Pins how numbers are read from the start of a text and how they are printed, with tables of
 * exact results.
 */
#include "platform/os/numbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace kvw1z {
namespace {

TEST(Numbers, AreReadFromTheStartOfAText) {
  // What follows the number is ignored. An exponent counts for the double alone, so "2e3" gives 2
  // and 2000. An int stops at its limits.
  const struct {
    const char* text;
    int whole;
    double decimal;
  } cases[] = {
      {"", 0, 0},
      {"abc", 0, 0},
      {"  42 x", 42, 42},
      {"+7.25", 7, 7.25},
      {"-1.5", -1, -1.5},
      {".5", 0, 0.5},
      {"1,234", 1, 1},
      {"2e3", 2, 2000},
      {"- 1", 0, 0},
      {"--1", 0, 0},
      {"inf", 0, 0},
      {"1e999", 1, 0},
      {"99999999999", INT_MAX, 99999999999.0},
      {"-99999999999", INT_MIN, -99999999999.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt(c.text), c.whole) << c.text;
    EXPECT_EQ(ToDouble(c.text), c.decimal) << c.text;
  }
}

TEST(Numbers, ArePrintedWithAPoint) {
  EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
  EXPECT_EQ(FormatFixed(-149.6, 0), "-150");
  EXPECT_EQ(Format("%s_%02d", "77", 3), "77_03");
}

}  // namespace
}  // namespace kvw1z
