/*
 * Covers amounts in ChkT2: sums held against another code, signs, upper limits and repeated
 * numbers. Most tables send the same entries under neighbouring years, so that the year alone
 * switches a rule on or off. Two tests need more than a year: one changes the global
 * g_ProgramVersion around the call, the other passes its own dictionary text. Where several
 * instances are sent, the position in the finding shows which of them broke the rule.
 */
#include <gtest/gtest.h>

#include <utility>

#include "checks/t2/chk_t2.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2AmountRules, Codes64And79StayWithinCode45) {
  // A 45 in another row does not help, even with 900 against 500, but it changes the finding: 1157
  // instead of the 1133 given when there is no 45 at all. In the last row 0.10 + 0.20 must equal
  // 0.30, which binary doubles would put slightly above the limit; the 79 of 900 is ignored
  // because 64 came first.
  ExpectFindings(&ChkT2::CheckCodes27062, {
    {"64", 2024, {{"27062(45)", "400"}, {"27062(64)", "500"}}, {{1132, kWarning2, At(27062, 1, 2)}}},
    {"79, with 45 in another row", 2024, {{22050, "1"}, {"27062(79)", "500"}, New(22050, "1"), New("27062(45)", "900")},
     {{1157, kWarning2, At(27062)}}},
    {"no 45", 2024, {{"27062(79)", "500"}}, {{1133, kWarning2, At(27062)}}},
    {"equal as decimals, and only the first code counts", 2024,
     {{"27062(64)", "0.10"}, New("27062(64)", "0.20"), {"27062(45)", "0.30"}, {"27062(79)", "900"}}, {}},
  });
}

TEST(T2AmountRules, Code999AndCaretsHaveTheirYears) {
  // Both rows hold a caret, but 27063(131) stands in the second, and that is the one reported in
  // 2018.
  const std::vector<Sent> values = {{"27719(999)", "5"}, {"27718(999)", "5"}, {22050, "5^"},
                                    New(22050, "5^"), {"27063(131)", "5"}};
  ExpectFindings(&ChkT2::CheckCodes27062, {
    {"2006", 2006, values, {{1114, kWarning6, At(27718)}, {1114, kWarning6, At(27719)}}},
    {"2017", 2017, values, {}},
    {"2018", 2018, values, {{777, kWarning2, At(22050, 2)}}},
  });
  ExpectFindingsOf<ChkT2>([](ChkT2& chk) {
    // The version is global, so the old value is kept and put back after the call; otherwise the
    // tests that run later would see 1999.
    const int version = std::exchange(g_ProgramVersion, 1999);
    chk.CheckCodes27062();
    g_ProgramVersion = version;
  }, {{"an older program", 2006, values, {}}});
}

TEST(T2AmountRules, AmountsAreNotNegativeUnlessTheDictionaryAllowsIt) {
  const std::vector<Sent> values = {{22345, "-1"}, {20662, "1"}, New(20662, "-1")};
  // 22345 is sent first and yet expected last, since findings follow the keyword numbers and not
  // the order of sending.
  ExpectFindings(&ChkT2::CheckRows27352, {
    {"in the order of the keywords", 2000, values, {{1051, kNotice7, At(20662, 2)}, {1051, kNotice7, At(22345)}}},
  });
  // The text replaces the usual dictionary, one keyword to a line. A minimum of -1 makes the
  // negative 20662 acceptable, while 22345 has no minimum and is still reported.
  ExpectFindingsOf<ChkT2>(&ChkT2::CheckRows27352, {
    {"a minimum below 0", 2000, values, {{1051, kNotice7, At(22345)}}},
  }, "20662 amount repeating minimum=-1\n22345 amount");
}

TEST(T2AmountRules, Linked27352IsNotNegativeIn2014And2015) {
  // Two instances are negative. The second is reported; the third, whose 28364 is 2 and which
  // comes with a 28605, is not.
  const std::vector<Sent> values = {{28364, "1"}, {28365, "a"}, {27352, "5"}, New(28365, "b"), New(27352, "-5"),
                                    New(28364, "2"), {28605, "x"}, New(28365, "c"), New(27352, "-5")};
  ExpectFindings(&ChkT2::CheckRows27352, {
    {"2013", 2013, values, {}},
    {"2014", 2014, values, {{113, kWarning2, At(27352, 2)}}},
    {"2015", 2015, values, {{113, kWarning2, At(27352, 2)}}},
    {"2016", 2016, values, {}},
  });
}

TEST(T2AmountRules, LimitsFrom2014) {
  // The instances of 28340 carry the codes 1, 4, 3 and 1. Code 1 accepts 4 and refuses 4.9,
  // whereas code 3 accepts 5, so the limit goes by the code. The last two entries lie on either
  // side of one million.
  const std::vector<Sent> values = {
    {28340, "1"}, {28573, "4"}, New(28340, "4"), New(28340, "3"), {28573, "5"}, New(28340, "1"), {28573, "4.9"},
    {27096, "x"}, {27107, "1 999999"}, {27122, "1 1000000"}};
  ExpectFindings(&ChkT2::CheckRows27352, {
    {"2013", 2013, values, {}},
    {"2014", 2014, values, {{418, kNotice7, At(28573, 4)}, {127, kNotice7, At(27122)}}},
  });
}

TEST(T2AmountRules, Code1Of28629StaysWithinCode2) {
  const auto amounts = [](const char* first, const char* second) {
    return std::vector<Sent>{{21609, "1"}, {27778, "1"}, {"28629(1)", first}, {"28629(2)", second}};
  };
  // The finding sits at the second value, the one with code 2, although it is code 1 that is too
  // high. A -1 there switches the comparison off instead of acting as a very low limit.
  ExpectFindings(&ChkT2::CheckRows27778, {
    {"2014", 2014, amounts("500", "400"), {}},
    {"above", 2015, amounts("500", "400"), {{434, kNotice3, At(28629, 1, 2)}}},
    {"equal", 2015, amounts("500", "500"), {}},
    {"-1 is no amount", 2015, amounts("500", "-1"), {}},
    {"in two instances", 2015, {{21609, "1"}, {27778, "1"}, {"28629(1)", "500"}, New(27778, "2"), New("28629(2)", "400")}, {}},
  });
}

TEST(T2AmountRules, OnlyTheFirstRepeatedNumberIsReported) {
  // 5 and 7 both repeat, but instance 3 is the first repeat and ends the search. 12 and 012 count
  // as the same number despite the different text.
  const std::vector<Sent> values = {{28798, "5"}, New(28798, "7"), New(28798, "5"), New(28798, "7"),
                                    {28799, "12"}, New(28799, "012")};
  // Marking instance 2 silences the first repeat, and the check does not go on to report instance
  // 3 in its place.
  ExpectFindings(&ChkT2::CheckDuplicates28798, {
    {"both keywords", 2024, values, {{773, kWarning2, At(28798, 3)}, {774, kWarning2, At(28799, 2)}}},
    {"also when it is marked", 2024, {{28798, "5"}, New(28798, "5"), New(28798, "5"), Marked(At(28798, 2))}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
