/*
 * Tests CheckCodes17007, which compares a row's code with its net amount, applies rules bound to
 * particular tax years, and fits the shares of 12633 to their total. The rows mostly start from an
 * amount of 100, so the other entries decide between gain, loss and zero.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// A dated row of this code with an amount of 100, and more.
std::vector<Sent> RowOf100(const char* code, std::vector<Sent> more) {
  // The base entries go in front because 17007 must open the row before the rest can belong to it.
  // The vector is taken by value, so inserting leaves the caller's list alone.
  more.insert(more.begin(), {{17007, code}, {12690, "01-01-2000"}, {13789, "100"}});
  return more;
}

// clang-format off
TEST(T1Codes17007, TheCodeSuitsTheNetAmount) {
  // The net amount is 13789 less 13786 and 13787. For code 1, 100 - 33.3 - 66.7 is exactly zero
  // and passes, while 66.8 makes a loss of 0.1. Code 8 objects to a gain, here 100 - 99 = 1. For a
  // loss of 1 in 1997, an entry in 12319 excuses code 13, whereas 12409 "2" is what brings the
  // finding for code 17.
  ExpectFindings(&ChkT1::CheckCodes17007, {
    {"no date", 2024, {{17007, "2"}, {12426, "1"}}, {{680, kWarning2, At(12690)}}},
    {"none needed in 1996", 1996, {{17007, "2"}, {12426, "1"}}, {}},
    {"1, even", 2024, RowOf100("1", {{13786, "33.3"}, {13787, "66.7"}}), {}},
    {"1, loss", 2024, RowOf100("1", {{13786, "33.3"}, {13787, "66.8"}}), {{650, kWarning2, At(17007)}}},
    {"8, gain", 2024, RowOf100("8", {{13786, "99"}}), {{652, kWarning2, At(17007)}}},
    {"13, loss", 1997, RowOf100("13", {{13786, "101"}}), {{651, kWarning2, At(17007)}}},
    {"13, in 1998", 1998, RowOf100("13", {{13786, "101"}}), {}},
    {"13, with 12319", 1997, RowOf100("13", {{13786, "101"}, {12319, "x"}}), {}},
    {"17, with 12409", 1997, RowOf100("17", {{13786, "101"}, {12409, "2"}}), {{651, kWarning2, At(17007)}}},
    {"17, without", 1997, RowOf100("17", {{13786, "101"}}), {}},
  });
}

TEST(T1Codes17007, RulesOfParticularYears) {
  // In 2004 a 12404 may equal the net amount of 100 but not exceed it; from the 2005 case on, even
  // 1 is reported. For 1991 the amounts 5 and 5 stand in different rows and still balance, so the
  // comparison spans rows.
  ExpectFindings(&ChkT1::CheckCodes17007, {
    {"12404 in 2004", 2004, RowOf100("2", {{12404, "100"}}), {}},
    {"above the net amount", 2004, RowOf100("2", {{12404, "101"}}), {{45, kWarning2, At(12404)}}},
    {"12404 in 2005", 2005, RowOf100("2", {{12404, "1"}}), {{46, kWarning2, At(12404)}}},
    {"1994", 1994, {{17007, "4"}, {12944, "111"}, {12403, "100"}, {13786, "112"}},
     {{961, kWarning2, At(12944)}, {921, kWarning2, At(12944)}}},
    {"1995", 1995, {{17007, "4"}, {12467, "110"}, {12468, "100"}, {13786, "112"}},
     {{921, kWarning2, At(12467)}, {651, kWarning2, At(17007)}}},
    {"1990", 1990, {{12154, "1"}, {13677, "1"}, {12096, "5"}, New(12154, "2")},
     {{659, kWarning2, At(13677)}, {661, kWarning2, At(12154, 2)}}},
    {"1991 balances over its rows", 1991, {{12154, "1"}, {12676, "5"}, New(12154, "1"), {12677, "5"}}, {}},
    {"17010 in 2011", 2011, {{17010, "5"}}, {{754, kWarning2, At(17010)}}},
    {"17010 in 2012", 2012, {{17010, "5"}}, {}},
  });
}

TEST(T1Codes17007, TheSharesOf12633FitTheirTotal) {
  // Shares may miss the total by one cent: 60 + 39.99 = 99.99 passes against 100, and 99.98 does
  // not. In the 2015 case the missing total is marked at 15934, not 12224. A total of 0 without
  // shares marks both keywords in 2014, but code 12 is exempt.
  ExpectFindings(&ChkT1::CheckCodes17007, {
    {"no total", 2024, {{12633, "1"}, {12027, "1"}}, {{665, kError1, At(12224)}, {662, kWarning2, At(12027)}}},
    {"a cent off", 2024, {{12633, "1"}, {12224, "100"}, {12027, "60"}, {12226, "39.99"}}, {}},
    {"two cents", 2024, {{12633, "1"}, {12224, "100"}, {12027, "60"}, {12226, "39.98"}}, {{662, kWarning2, At(12226)}}},
    {"the total of 2015", 2015, {{12633, "10"}, {12224, "100"}, {12226, "60"}},
     {{665, kError1, At(15934)}, {662, kWarning2, At(12226)}}},
    {"no shares", 2014, {{12633, "1"}, {12224, "0"}}, {{666, kError1, At(12224)}, {666, kError1, At(12027)}}},
    {"a lone share", 2014, {{12633, "1"}, {12224, "100"}, {12027, "60"}}, {}},
    {"code 12", 2014, {{12633, "12"}, {12224, "0"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
