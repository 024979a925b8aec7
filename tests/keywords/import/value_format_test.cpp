/*
 * Checks how StoredFormOf turns a typed text into the value and companion that are stored, and how
 * it counts what does not fit. The types in the session's dictionary decide the format and which
 * word becomes which part. Text that fits no known format passes through unchanged, so that a
 * later check can still quote it as it was typed.
 */
#include "keywords/import/value_format.h"

#include <gtest/gtest.h>

#include "support/test_session.h"

namespace kvw1z {
namespace {

// The types cover a value alone, a value with its code as companion, and a code with the value as
// companion. List 1 supplies the default code 99 for words that come without a code. Keyword 1020
// has no type at all and is still formatted as a telephone number.
constexpr std::string_view kDictionary = R"(
1 sin
2 postal-code
3 telephone
4 kind=telephone
1020
5 date
6 month-date
7 code list=1
8 amount companion=code list=1
9 code companion=amount
10
11 date companion=code list=1
12 code companion=date
13 amount
14 number
15 amount companion=date
16 amount companion=number
17 companion=amount
list 1 default=99
  99 "Other"
end
)";

// Dates are rewritten only from day, month and year with two, two and four digits; "7-3-1965"
// stays as typed. A month-date gets day 00, so "03/1965" becomes "00-03-1965". A mark at the front
// is kept and the rest is still formatted.
TEST(StoredFormOf, FormatsByTheKeywordsTypes) {
  const TestSession session(RT_T1, 2024, kDictionary);
  // Words beside a code follow the code, the byte F1 and two spaces: " a gift" becomes 99, F1 and
  // the words. An amount of keyword 8 without a code gets code 1. For keyword 9, "500 3" keeps its
  // order, while "5.5 3" and "-5 3" are turned round so that 3 becomes the value.
  const struct {
    int kwNo;
    int code;
    std::string text;
    ValueTexts stored;
  } kCases[] = {
      {1, 0, "130692544", {"130-692-544"}},
      {1, 0, "130 692 544", {"130 692 544"}},
      {2, 0, "K1A0B1", {"K1A 0B1"}},
      {3, 0, "1-613-555-1234 x 789", {"(613) 555-1234 #789"}},
      {3, 0, "555-1234", {"555-1234"}},
      {4, 0, "6135551234", {"(613) 555-1234"}},
      {1020, 0, "6135551234", {"(613) 555-1234"}},
      {5, 0, "07031965", {"07-03-1965"}},
      {5, 0, "07/03/1965", {"07-03-1965"}},
      {5, 0, "07 03 1965", {"07-03-1965"}},
      {5, 0, "07.03.1965", {"07-03-1965"}},
      {5, 0, " 07031965 ", {"07-03-1965"}},
      {5,
       0,
       "\xFB"
       "07031965",
       {"\xFB"
        "07-03-1965"}},
      {5, 0, "07x03x1965", {"07x03x1965"}},
      {5, 0, "1965-03-07", {"1965-03-07"}},
      {5, 0, "7-3-1965", {"7-3-1965"}},
      {6, 0, "031965", {"00-03-1965"}},
      {6, 0, "03/1965", {"00-03-1965"}},
      {6, 0, "3/1965", {"3/1965"}},
      {6, 0, "1965-03", {"1965-03"}},
      {6, 0, "07031965", {"07-03-1965"}},
      {7, 0, "3", {"3"}},
      {7, 0, "99 a gift", {"99\xF1  a gift"}},
      {7, 0, "99\xF1  a gift", {"99\xF1  a gift"}},
      {7, 0, " a gift", {"99\xF1  a gift"}},
      {7, 99, "3 gifts", {"99\xF1  3 gifts"}},
      {8, 3, "500", {"500", "3"}},
      {8, 0, "500 3", {"500", "3"}},
      {8, 0, "500", {"500", "1"}},
      {8, 0, "500 99", {"500", "99\xF1  "}},
      {8, 0, "500 a gift", {"500", "99\xF1  a gift"}},
      {8, 99, "500 99 a gift", {"500", "99\xF1  a gift"}},
      {9, 3, "500", {"3", "500"}},
      {9, 0, "500 3", {"500", "3"}},
      {9, 0, "3", {"3"}},
      {9, 3, "1 234", {"3", "1234"}},
      {13, 0, "1 234 567", {"1234567"}},
      {13, 0, " -5 ", {"-5"}},
      {13, 0, "60,000", {"60,000"}},
      {10, 0, std::string(300, 'x'), {std::string(255, 'x')}},
      {11, 3, "07031965", {"07-03-1965", "3"}},
      {11, 0, "07/03/1965 3", {"07-03-1965", "3"}},
      {11, 0, "1965-03-07 3", {"1965-03-07", "3"}},
      {12, 3, "07031965", {"3", "07-03-1965"}},
      {12, 0, "07/03/1965 3", {"3", "07-03-1965"}},
      // A value that is its own code comes first where its first word cannot be the companion.
      {12, 0, "3 07/03/1965", {"3", "07-03-1965"}},
      {12,
       0,
       "\xFB"
       "3 07031965",
       {"\xFB"
        "3",
        "07-03-1965"}},
      {12, 0, "3 7/3/1965", {"3", "7/3/1965"}},
      {12, 0, "a 07/03/1965", {"a", "07-03-1965"}},
      {12, 0, "07/03/1965 a", {"a", "07-03-1965"}},
      {9, 0, "5.5 3", {"3", "5.5"}},
      {9, 0, "-5 3", {"3", "-5"}},
      {9, 0, "3 -5", {"3", "-5"}},
      {17, 0, "words 500", {"words", "500"}},
      {17, 0, "500 words", {"words", "500"}},
      {14, 0, " 1 234 ", {"1234"}},
      {14, 0, "1,5", {"1,5"}},
      {15, 0, "500 07031965", {"500", "07-03-1965"}},
      {16, 0, "500 1 234", {"500", "1234"}},
  };
  for (const auto& c : kCases) {
    const ValueTexts stored = StoredFormOf({.kwNo = c.kwNo, .code = c.code}, c.text);
    // Both parts are compared even where a case lists one, since the companion is then expected to
    // be empty. The count in cut is not compared here.
    EXPECT_EQ(stored.value, c.stored.value) << c.kwNo << ": " << c.text;
    EXPECT_EQ(stored.companion, c.stored.companion) << c.kwNo << ": " << c.text;
  }
}

// What a value or its second part has no room for is counted.
TEST(StoredFormOf, CountsWhatFindsNoRoom) {
  const TestSession session(RT_T1, 2024, kDictionary);
  EXPECT_EQ(StoredFormOf({.kwNo = 10}, std::string(255, 'x')).cut, 0);
  // 255 of the 300 characters fit, which leaves 45.
  EXPECT_EQ(StoredFormOf({.kwNo = 10}, std::string(300, 'x')).cut, 45);
  // The companion would be 99, F1, two spaces and 200 letters, 205 characters in all; 73 find no
  // room and 132 stay.
  EXPECT_EQ(StoredFormOf({.kwNo = 8}, "500 " + std::string(200, 'x')).cut, 73);
  // The code comes separately and takes none of the value's 255 places.
  EXPECT_EQ(StoredFormOf({.kwNo = 8, .code = 3}, std::string(300, '5')).cut, 45);
}

}  // namespace
}  // namespace kvw1z
