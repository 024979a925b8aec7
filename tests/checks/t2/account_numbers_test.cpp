/*
 * Tests the form of account numbers in ChkT2: which entries a type calls for, and which length or
 * characters a number may have. The accepted form depends on the type or code of the row and on
 * the year, so the same text recurs with different outcomes. New on a keyword that hangs under
 * another adds a value to the same instance, as in At(26745, 1, 2), while New on 21463 opens a new
 * instance, as in At(21463, 3).
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2AccountNumbers, TheTypeAsksForEntriesOfItsRow) {
  // The third argument 0 in At marks a place other than the numbered values, which start at 1;
  // 26745 draws one finding of each kind. A C123456 in 26747 gives 80 in 2015 but 121 in 2016, and
  // a lower-case b123456 in 26746 passes.
  ExpectFindings(&ChkT2::CheckAccountNumbers, {
    {"26742 from 2004", 2004, {{27326, "9"}}, {{851, kNotice7, At(26742, 1, 0)}}},
    {"not in 2003", 2003, {{27326, "9"}}, {}},
    {"type 1", 2016, {{27326, "1"}, {26742, "x"}, {26746, "b123456"}, {26747, "C123456"}, {26745, "123456789"}},
     {{121, kNotice7, At(26747, 1, 0)}}},
    {"nine digits up to 2015", 2015, {{27326, "1"}, {26742, "x"}, {26746, "123456789"}, {26747, "C123456"}},
     {{80, kNotice7, At(26747, 1, 0)}}},
    {"26745 meets both rules", 2016, {{27326, "1"}, {26742, "x"}, {26745, "C123456"}},
     {{80, kNotice7, At(26745, 1, 0)}, {1082, kNotice3, At(26745)}}},
    {"any letter up to 2007", 2007, {{27326, "1"}, {26742, "x"}, {26745, "C123456"}}, {}},
    {"type 6", 2016, {{27326, "6"}, {26742, "x"}, {26746, "123456"}, {26747, "123456789"}},
     {{127, kNotice7, At(26747, 1, 0)}}},
    {"withdrawn codes", 2009, {{27326, "18"}, {"26750(20)", "1"}}, {{1114, kError5, At(27326)}, {1114, kError5, At(26750)}}},
  });
}

TEST(T2AccountNumbers, Account26745HasTheFormOfItsType) {
  // Type 13 counts characters: 1234-678 has eight and passes with its hyphen, 1234567 has seven
  // and fails. Type 5 takes nine and refuses eight. For type 10 the year decides: 1234 is reported
  // in 2012 and accepted in 2013.
  ExpectFindings(&ChkT2::CheckAccountNumbers, {
    {"type 13 by length", 2024, {{27326, "13"}, {26745, "1234-678"}, New(26745, "1234567")},
     {{1082, kNotice3, At(26745, 1, 2)}}},
    {"type 5 by length, not picture", 2024, {{27326, "5"}, {26745, "123456789"}, New(26745, "12345678")},
     {{1082, kNotice3, At(26745, 1, 2)}}},
    {"type 10 in 2012", 2012, {{27326, "10"}, {26742, "x"}, {26745, "1234"}}, {{1082, kWarning2, At(26745)}}},
    {"type 10 in 2013", 2013, {{27326, "10"}, {26742, "x"}, {26745, "1234"}}, {}},
    {"type 2 has no form", 2024, {{27326, "2"}, {26745, "?"}}, {}},
  });
}

TEST(T2AccountNumbers, NumbersWithAFormOfTheirOwn) {
  // The first number fits from 2016 and the second up to 2016, so 2016 is the one tested year that
  // takes both. The third has a hyphen and fails in all three years.
  const std::vector<Sent> numbers = {{21463, "ab12"}, New(21463, "1234567AB"), New(21463, "A-12")};
  // For 28212, 11 and 21 characters are refused and 12 are accepted. In the last row ABC1234 is
  // too short with seven characters, and ABCD-1234 fails although it is nine long, because of its
  // hyphen.
  ExpectFindings(&ChkT2::CheckAccountNumbers, {
    {"21463 in 2015", 2015, numbers, {{1106, kNotice3, At(21463, 1)}, {1106, kNotice3, At(21463, 3)}}},
    {"21463 in 2016", 2016, numbers, {{1106, kNotice3, At(21463, 3)}}},
    {"21463 in 2017", 2017, numbers, {{1106, kNotice3, At(21463, 2)}, {1106, kNotice3, At(21463, 3)}}},
    {"28212", 2024, {{28212, "12345678901"}, New(28212, "123456789012"), New(28212, "123456789012345678901")},
     {{95, kNotice3, At(28212, 1)}, {95, kNotice3, At(28212, 3)}}},
    {"eight or nine", 2024, {{27858, "ABCD1234"}, {27868, "ABCD-1234"}, {27955, "ABC1234"}},
     {{1158, kNotice7, At(27955)}, {1158, kNotice7, At(27868)}}},
  });
}

TEST(T2AccountNumbers, Number21667GoesByTheCodeOfItsRow) {
  // Letters at the end may be lower case, and nine digits do as well; eight characters are too
  // few. Either rule has a first year, 2007 for code 9 and 2023 for code 16, before which even a
  // plainly malformed number passes.
  ExpectFindings(&ChkT2::CheckNumbers21667, {
    {"code 9", 2007, {{21666, "9"}, {21667, "1234567ab"}, New(21667, "123456789"), New(21667, "12345678")},
     {{1107, kNotice3, At(21667, 1, 3)}}},
    {"code 9 in 2006", 2006, {{21666, "9"}, {21667, "1"}}, {}},
    {"code 16", 2023, {{21666, "16"}, {21667, "AB12345"}, New(21667, "A-1")}, {{325, kNotice7, At(21667, 1, 2)}}},
    {"code 16 in 2022", 2022, {{21666, "16"}, {21667, "A-1"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
