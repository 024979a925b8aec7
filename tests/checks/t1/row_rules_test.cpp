/*
 * Covers eight ChkT1 checks that look at one row or a small group of related entries. Most tests
 * put a value that just passes beside one that just fails, so the pair pins the exact border.
 * Entries written as "12488(7)" carry a code in the brackets, and New starts a further row or
 * value of its keyword.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T1Rows, Keyword12686HasOneRow) {
  // A second column belongs to the same row and passes; a second instance is what draws 752.
  ExpectFindings(&ChkT1::CheckKw12686, {
    {"two columns", 2024, {{12686, "1"}, Stored(At(12686, 1, 1, 1), "2")}, {}},
    {"two rows", 2024, {{12686, "1"}, New(12686, "2")}, {{752, kWarning2, At(12686, 2)}}},
  });
}

TEST(T1Rows, TheCodeOf12058LimitsItsYear) {
  // Age is the year of the row less 12060: code 4 allows 10 (2024 - 2014) and code 5 allows 7
  // (2024 - 2017). A two-digit 95 has to be read as 1995, which makes 7 years in 2002; taken
  // literally it would be far over the limit.
  ExpectFindings(&ChkT1::CheckCodes12058, {
    {"4, ten years", 2024, {{12058, "4"}, {12060, "2014"}}, {}},
    {"4, eleven", 2024, {{12058, "4"}, {12060, "2013"}}, {{675, kWarning2, At(12060)}}},
    {"5, seven years", 2024, {{12058, "5"}, {12060, "2017"}}, {}},
    {"5, eight", 2024, {{12058, "5"}, {12060, "2016"}}, {{674, kWarning2, At(12060)}}},
    {"two digits", 2002, {{12058, "5"}, {12060, "95"}}, {}},
    {"no year", 2024, {{12058, "5"}}, {}},
  });
}

TEST(T1Rows, APercentageIsEnteredOrComputed) {
  // 1001 over 1000 is 100.1%, exactly 1.0 from the entered 99.1, and passes. 1002 over 1000 is
  // 100.2%, which is 1.1 away, and draws both findings. With a base of 0 there is no percentage to
  // compute, so 929 stays silent even for 999, while 930 is still given.
  ExpectFindings(&ChkT1::CheckPercents12609, {
    {"neither", 2024, {{12609, "x"}, {12605, "100"}}, {{928, kWarning2, At(12948)}}},
    {"at both limits", 2024, {{12609, "x"}, {12605, "1000"}, {12604, "1001"}, {12948, "99.1"}}, {}},
    {"beyond both", 2024, {{12609, "x"}, {12605, "1000"}, {12604, "1002"}, {12948, "99.1"}},
     {{930, kWarning2, At(12604)}, {929, kWarning2, At(12948)}}},
    {"no base", 2024, {{12609, "x"}, {12605, "0"}, {12604, "0"}, {12948, "999"}}, {{930, kWarning2, At(12604)}}},
  });
}

TEST(T1Rows, NegativeAmountsOf12021) {
  // One cent below zero is already negative. A 12022 of 2 in place of 3 allows such amounts even
  // in 1994.
  const std::vector<Sent> negative = {{12021, "3"}, {12022, "3"}, {12016, "-0.01"}, {12017, "-5"}};
  ExpectFindings(&ChkT1::CheckKw12021, {
    {"1994", 1994, negative, {{677, kWarning2, At(12016)}, {677, kWarning2, At(12017)}}},
    {"1995", 1995, negative, {}},
    {"allowed", 1994, {{12021, "3"}, {12022, "2"}, {12016, "-5"}}, {}},
  });
}

TEST(T1Rows, TheYearsOf12063) {
  // From 1988 each amount is reported by itself, even one of 0.01. 186 depends on the whole list:
  // 2023 alone draws it for 2024, but adding 2022 silences it.
  ExpectFindings(&ChkT1::CheckYearList12063, {
    {"1987", 2024, {{12063, "1987"}, {12064, "5"}}, {}},
    {"1988", 2024, {{12063, "1988"}, {12064, "0.01"}, {12065, "5"}},
     {{681, kWarning2, At(12064)}, {681, kWarning2, At(12065)}}},
    {"last year only", 2024, {{12063, "2023"}, {13300, "5"}}, {{186, kWarning2, At(13300)}}},
    {"an older year", 2024, {{12063, "2022"}, New(12063, "2023"), {13300, "5"}}, {}},
  });
}

TEST(T1Rows, OneEntryCallsForAnother) {
  // The first row has its 12009 and the third has code 4, so just the second row is reported.
  ExpectFindings(&ChkT1::CheckKw17010, {
    {"row 2", 2024, {{17010, "3"}, {12009, "1"}, New(17010, "3"), New(17010, "4")}, {{922, kWarning2, At(12009, 2)}}},
  });
  ExpectFindings(&ChkT1::CheckKw13718, {
    {"missing", 2024, {{12158, "x"}}, {{663, kWarning2, At(13718)}}},
    {"given", 2024, {{12157, "x"}, {13718, "x"}}, {}},
  });
  // Both entries exist in both rows; what counts is that the bracketed codes agree, 7 with 7 and
  // not 7 with 6.
  ExpectFindings(&ChkT1::CheckKw12488, {
    {"other code", 2024, {{12461, "2"}, {"12488(7)", "5"}, {"13185(6)", "5"}}, {{970, kWarning6, At(13185)}}},
    {"same code", 2024, {{12461, "2"}, {"12488(7)", "5"}, {"13185(7)", "5"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
