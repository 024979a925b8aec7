/*
 * Runs two tables of cases, one for looking up and printing GIFI amounts and one for telling total
 * lines. The first test passes what Find returns straight to the formatter. The second sets the
 * globals g_ReturnType and g_TaxYear before each call, as IsGifiTotalLine is given only a code and
 * a schedule.
 */
#include "keywords/rules/gifi.h"

#include <gtest/gtest.h>

#include "sdk/session/session.h"

namespace kvw1z {
namespace {

TEST(Gifi, AmountsAreFoundByScheduleAndPrinted) {
  const GifiTable table(
      {{1, 100, 3, 5}, {1, 101, -3, -7}, {2, 100, 0, -5}, {3, 100}, {4, 125, 0, 0, "n/a"}});
  // Dollars and cents are held apart, so 0 and -5 must print as -.05. A lookup under schedule 0
  // finds code 4 although its row is under 125; code 2 under 101 has no row and prints as empty
  // text.
  const struct {
    int code;
    int schedule;
    const char* text;
  } cases[] = {{1, 100, "3.05"}, {1, 101, "-3.07"}, {2, 100, "-.05"},
               {3, 100, ".00"},  {4, 0, "n/a"},     {2, 101, ""}};
  for (const auto& c : cases) EXPECT_EQ(FormatGifiAmount(table.Find(c.code, c.schedule)), c.text);
}

TEST(Gifi, TotalLinesDependOnScheduleReturnTypeAndYear) {
  const struct {
    ReturnType type;
    int year;
    int code;
    int schedule;
    bool isTotal;
  } cases[] = {
      {RT_T2, 2024, 3680, 100, true},     {RT_T2, 2024, 3680, 101, false},
      {RT_T2, 2024, 1599, 101, true},     {RT_T2, 2024, 9999, 100, false},
      {RT_T2, 2024, 9999, 0, true},       {RT_T2, 2024, 1599, 0, true},
      {RT_T2, 2024, 9975, 140, true},     {RT_T2, 2024, 9975, 141, false},
      {RT_T5013, 2014, 3680, 100, true},  {RT_T5013, 2015, 3680, 100, false},
      {RT_T5013, 2015, 1599, 101, false}, {RT_T5013, 2015, 9999, 101, true},
  };
  for (const auto& c : cases) {
    g_ReturnType = c.type;
    g_TaxYear = c.year;
    EXPECT_EQ(IsGifiTotalLine(c.code, c.schedule), c.isTotal) << "row " << &c - cases;
  }
}

}  // namespace
}  // namespace kvw1z
