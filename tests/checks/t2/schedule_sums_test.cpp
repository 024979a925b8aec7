/*
 * Covers five methods that add up or compare amounts within rows: CheckRowSums22430,
 * CheckSums26761, CheckRows21390, CheckRows23960 and CheckRows21920, the last of which compares
 * rows with each other. Most cases sit right at a limit and a cent or a unit beyond it. Where one
 * fault concerns several entries or pairs, the finding is listed once for each, so repeated
 * findings are intended.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2ScheduleSums, Sum22430StaysWithin22410WhateverTheSigns) {
  // -500 + 100 = -400, and only its size counts: it fits a 22410 of -400 but not one of 399. Both
  // entries of the sum are then reported.
  ExpectFindings(&ChkT2::CheckRowSums22430, {
    {"within", 2024, {{22410, "-400"}, {22430, "-500"}, New(22430, "100")}, {}},
    {"beyond", 2024, {{22410, "399"}, {22430, "-500"}, New(22430, "100")},
     {{834, kError1, At(22430)}, {834, kError1, At(22430, 1, 2)}}},
  });
}

TEST(T2ScheduleSums, AnAmountStaysWithinTheLimitOrTheNetOfItsRow) {
  const std::vector<Sent> alone = {{21050, "8"}, {26760, "Van"}, {26764, "1"}};
  // 26764 is held to 26771 where that is given, so 100 fails against 99.99 despite the 500.
  // Otherwise the net counts: 10 - 2 - 1 = 7 is less than 8. For 22330, 24175 takes the place of
  // 24160, so 0.50 - 0.20 - 0.10 = 0.20 just fits and the 9 is ignored.
  ExpectFindings(&ChkT2::CheckSums26761, {
    {"26764 in 2007", 2007, alone, {{840, kError1, At(26761)}, {844, kWarning2, At(26764)}}},
    {"26764 in 2008", 2008, alone, {}},
    {"its limit goes first", 2007, {{21050, "8"}, {26760, "Van"}, {26764, "100"}, {26771, "99.99"}, {26761, "500"}},
     {{844, kWarning2, At(26764)}}},
    {"its net", 2007, {{21050, "8"}, {26760, "Van"}, {26764, "8"}, {26761, "10"}, {26762, "2"}, {26763, "1"}},
     {{844, kWarning2, At(26764)}}},
    {"22330 alone", 2024, {{22330, "1"}}, {{840, kError1, At(24170)}, {844, kWarning2, At(22330)}}},
    {"22330 at its limit", 2024, {{22330, "100"}, {24200, "100"}}, {}},
    {"24175 replaces 24160", 2024, {{22330, "0.20"}, {24170, "0.50"}, {24175, "0.20"}, {24160, "9"}, {24180, "0.10"}}, {}},
    {"24160", 2024, {{22330, "8"}, {24170, "10"}, {24160, "2"}, {24180, "1"}}, {{844, kWarning2, At(22330)}}},
  });
}

TEST(T2ScheduleSums, PortionsAddUpWithinHalfADollar) {
  // 100 + 30 + 15 + 5 = 150, and 21430 is 0, so 21450 alone has to reach 150. Half a dollar either
  // way is allowed; too much brings 883 as well as 885.
  const auto row = [](const char* amount21450) {
    return std::vector<Sent>{{21390, "A"}, {21420, "100"}, {21421, "30"}, {21440, "15"}, {27083, "5"},
                             {21450, amount21450}, {21430, "0"}};
  };
  ExpectFindings(&ChkT2::CheckRows21390, {
    {"at the tolerance", 2024, row("150.5"), {}},
    {"above", 2024, row("150.51"), {{883, kError1, At(21450)}, {885, kWarning2, At(21450)}}},
    {"short", 2024, row("149.49"), {{885, kWarning2, At(21450)}}},
    {"one portion, no total", 2024, {{21390, "A"}, {21430, "1"}}, {{882, kError1, At(21420)}, {884, kError1, At(21430)}}},
  });
}

TEST(T2ScheduleSums, RowsOf24150AreComplete) {
  const Finding noDate = {1026, kWarning2, At(22250)};
  // An amount under code 2 of 24170 calls for 24175, one without a code for 24160, and the other
  // entry does not serve instead. A missing 22250 is reported twice at one place.
  ExpectFindings(&ChkT2::CheckRows23960, {
    {"code 2", 2024, {{24150, "1"}, {"24170(2)", "5"}, {24160, "1"}, {24200, "1"}},
     {{746, kWarning2, At(24175)}, noDate, noDate}},
    {"no code", 2024, {{24150, "1"}, {24170, "5"}, {24175, "1"}, {22250, "01-01-2024"}}, {{746, kWarning2, At(24160)}}},
    {"no amounts", 2024, {{24150, "1"}}, {}},
  });
}

// Rows 1, 2 and 4 share a code and form three pairs, each reporting both its rows: six findings.
// In the second case row 2 is in two pairs and is the only one without 21935, so it appears twice.
TEST(T2ScheduleSums, EveryPairWithOneCodeNeeds21935) {
  const auto in = [](int row) { return Finding{907, kWarning2, At(21935, row)}; };
  ExpectFindings(&ChkT2::CheckRows21920, {
    {"three alike", 2024, {{21920, "1"}, New(21920, "1"), New(21920, "2"), New(21920, "1")},
     {in(1), in(2), in(1), in(4), in(2), in(4)}},
    {"the middle one lacks it", 2024, {{21920, "1"}, {21935, "A"}, New(21920, "1"), New(21920, "1"), {21935, "B"}},
     {in(2), in(2)}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
