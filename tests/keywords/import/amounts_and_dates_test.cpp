/*
 * Checks which part of a typed value is reported as not storable, and in what words. A text goes
 * through StoredFormOf, which splits it into value and companion, and the result goes to
 * WhyNotStored, where an empty answer means no objection. The session has to exist first, because
 * the keyword numbers are looked up in its dictionary.
 */
#include "keywords/import/amounts_and_dates.h"

#include <gtest/gtest.h>

#include "keywords/dictionary/dictionary.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

// Keywords 2 and 3, like 6 and 7, mirror each other: the amount or date is the value in one and
// the companion in the other. In 8 both parts are amounts, so "5 6x" is refused for its second
// part.
constexpr std::string_view kDictionary = R"(
1 amount
2 amount companion=code list=1
3 code companion=amount
4 date
5 month-date
6 date companion=code list=1
7 code companion=date
8 amount companion=amount
list 1 default=99
  99 "Other"
end
)";

// Which part of a value holds an amount or a date goes by the keyword's types; a code, or the
// preparer's own words beside it, may be anything.
TEST(WhyNotStored, ReadsEachPartByItsType) {
  const TestSession session(RT_T1, 2024, kDictionary);
  const struct {
    int kwNo;
    int code;
    std::string text;
    std::string why;
  } kCases[] = {
      {1, 0, "60,000", "\"60,000\" is not a plain number"},
      {1, 0, "  ", ""},
      {2, 0, "500 a gift", ""},
      {2, 0, "5,00 3", "\"5,00\" is not a plain number"},
      {2, 3, "1 234", ""},
      {3, 3, "1 234", ""},
      {3, 3, "$5", "\"$5\" is not a plain number"},
      {3, 0, "$5 3", "\"$5\" is not a plain number"},
      {8, 0, "5 6x", "\"6x\" is not a plain number"},
      {4, 0, "7/3/1965", "\"7/3/1965\" is not a date"},
      {5, 0, "03/1965", ""},
      {5, 0, "07/03/1965", ""},
      {5, 0, "3/1965", "\"3/1965\" is not a date"},
      {5, 0, "1965-03", "\"1965-03\" is not a date"},
      {6, 0, "07/03/1965 3", ""},
      {6, 0, "1965-03-07 3", "\"1965-03-07\" is not a date"},
      {7, 3, "07031965", ""},
      {7, 3, "March 7", "\"March 7\" is not a date"},
      {7, 0, "7/3/1965 3", "\"7/3/1965\" is not a date"},
      {7, 0, "3 07/03/1965", ""},
      {7, 0, "3 7/3/1965", "\"7/3/1965\" is not a date"},
  };
  for (const auto& c : kCases) {
    const int kwIndex = FindKeywordIndex(c.kwNo);
    // For keyword 3, "$5 3" is split into the code 3 and the companion "$5", and the message
    // quotes only the companion.
    const ValueTexts stored = StoredFormOf({.kwNo = c.kwNo, .code = c.code}, c.text);
    EXPECT_EQ(WhyNotStored(kwIndex, stored), c.why) << c.kwNo << ": " << c.text;
  }
}

}  // namespace
}  // namespace kvw1z
