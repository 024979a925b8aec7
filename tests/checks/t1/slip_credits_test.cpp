/*
 * Exercises CheckSlipCredits on slips 21 and 22: first that a credit has its base, then that the
 * credit is the right share of it, and last that a total matches the credits drawn from it. The
 * shares change with the year, so the same amounts are right in one year and wrong in another,
 * often under another finding number. Changing a rate in the check therefore moves both a row that
 * passes and a row that fails.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

const Sent kSlip = {12461, "21"};

// clang-format off
TEST(SlipCredits, ACreditNeedsItsBaseOnSlips21And22) {
  // The credit is sent without its base, and the finding sits at the missing base: 13397 for
  // 15429, 15432 for 15434.
  ExpectFindings(&ChkT1::CheckSlipCredits, {
    {"2006", 2006, {kSlip, {15429, "1"}}, {}},
    {"2007", 2007, {kSlip, {15429, "1"}}, {{851, kWarning6, At(13397)}}},
    {"22 in 2015", 2015, {{12461, "22"}, {15434, "1"}}, {}},
    {"22 in 2016", 2016, {{12461, "22"}, {15434, "1"}}, {{851, kWarning6, At(15432)}}},
  });
}

TEST(SlipCredits, ACreditIsTheYearsShareOfItsBase) {
  // Both bases are 1000, so a credit shows its rate directly: 150 is 15%, 200 is 20% and 250 is
  // 25%.
  const auto slip = [](const char* credit15434, const char* credit15435) -> std::vector<Sent> {
    return {kSlip, {15432, "1000"}, {15434, credit15434}, {15433, "1000"}, {15435, credit15435}};
  };
  // In the first row the credits stop at 750 and 1250, although 15% of 6000 is 900 and 20% of
  // 10000 is 2000. By 2024 the 750 no longer caps 15429: 899 is reported against a base of 6000.
  // In 2021 and 2022 a 15434 of 1 passes, so 15435 alone is compared there.
  ExpectFindings(&ChkT1::CheckSlipCredits, {
    {"ceilings", 2016, {kSlip, {13397, "6000"}, {15429, "750"}, {15433, "10000"}, {15435, "1250"}}, {}},
    {"15%", 2024, {kSlip, {13397, "6000"}, {15429, "899"}, {13399, "100"}, {15430, "16"}, {15431, "100"}, {14330, "14"}},
     {{87, kWarning2, At(15429)}, {88, kWarning2, At(15430)}, {89, kWarning2, At(14330)}}},
    {"right in 2014", 2014, slip("150", "250"), {}},
    {"right in 2015", 2015, slip("250", "200"), {}},
    {"right in 2022", 2022, slip("1", "150"), {}},
    {"2009", 2009, slip("250", "200"), {{90, kWarning2, At(15434)}, {102, kWarning2, At(15435), "15%"}}},
    {"2010", 2010, slip("150", "200"), {{91, kWarning2, At(15435), "15%"}}},
    {"2015", 2015, slip("150", "250"), {{108, kWarning2, At(15434)}, {109, kWarning2, At(15435), "15%"}}},
    {"2021", 2021, slip("1", "150"), {{236, kWarning2, At(15435), "20%"}}},
    {"2022", 2022, slip("1", "200"), {{236, kWarning2, At(15435), "15%"}}},
  });
}

TEST(SlipCredits, ATotalIsWhatEarnsItsCredits) {
  // Dividing each credit by its rate gives the total. For 2014 that is 150 / 15% + 50 / 25% =
  // 1200, for 2015 it is 150 / 25% + 50 / 20% = 850, and for 2016 only 50 / 20% = 250 remains.
  const auto slip = [](const char* total) -> std::vector<Sent> {
    return {kSlip, {15436, total}, {15437, "150"}, {15438, "50"}};
  };
  // The 15439 of 1300 is 150 / 15% + 50 / 25% + 20 / 20%, that is 1000 + 200 + 100. The wrong one
  // is a single unit above 50 / 25% = 200.
  ExpectFindings(&ChkT1::CheckSlipCredits, {
    {"right in 2014", 2014, slip("1200"), {}},
    {"right in 2015", 2015, slip("850"), {}},
    {"right in 2016", 2016, slip("250"), {}},
    {"2014", 2014, slip("850"), {{92, kWarning2, At(15437)}}},
    {"2015", 2015, slip("1200"), {{110, kWarning2, At(15437)}}},
    {"2016", 2016, slip("850"), {{237, kWarning2, At(15438)}}},
    {"15437 alone is not compared from 2016", 2016, {kSlip, {15436, "9"}, {15437, "150"}}, {}},
    {"no totals", 2016, {kSlip, {15437, "1"}, {15441, "1"}}, {{851, kWarning6, At(15436)}, {851, kWarning6, At(15439)}}},
    {"15439", 2024, {kSlip, {15439, "1300"}, {15440, "150"}, {15441, "50"}, {16310, "20"}}, {}},
    {"a wrong 15439", 2024, {kSlip, {15439, "201"}, {15441, "50"}}, {{93, kWarning2, At(15441)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
