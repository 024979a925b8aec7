/*
 * Runs CheckNumber28518 on small lists of entries, each with a year, and states the findings that
 * must come back. New opens a further row, and At names the place where a finding stands, which
 * may be an entry that was not sent.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2ReturnStatus, Number28518HasEightDigits) {
  // Blanks after the eight digits do not count against the number, but eight zeros are reported
  // just like a short one.
  ExpectFindings(&ChkT2::CheckNumber28518, {
    {"trailing blanks", 2010, {Stored(At(28518), "12345678 ")}, {}},
    {"seven", 2010, {{28518, "1234567"}}, {{1196, kError1, At(28518)}}},
    {"zeros", 2024, {{28518, "00000000"}}, {{1196, kError1, At(28518)}}},
  });
}

// Each status of the 2019 case gets its own finding, all placed at 20340, which the list lacks.
// Status 20 passes in 2018, or in 2019 with 27819 beside it.
TEST(T2ReturnStatus, SomeStatusesNeedAnotherEntry) {
  ExpectFindings(&ChkT2::CheckNumber28518, {
    {"all three", 2019, {{"12502(23)", "x"}, {"12502(8)", "x"}, {"12502(20)", "x"}},
     {{794, kWarning2, At(20340)}, {793, kWarning2, At(20340)}, {580, kWarning2, At(20340)}}},
    {"too early", 2017, {{"12502(31)", "x"}}, {}},
    {"20 in 2018", 2018, {{"12502(20)", "x"}}, {}},
    {"20 with 27819", 2019, {{"12502(20)", "x"}, {27819, "x"}}, {}},
    {"code 12 of 20340", 2024, {{"12502(31)", "x"}, {20340, "12"}}, {}},
    {"code 1 of 14581", 2024, {{"12502(3)", "x"}, {14581, "1"}}, {}},
  });
}

// The first two findings stand in row 1 although 28163 and 28800 were sent in row 2. Status 54
// clears them but does nothing for the codes of 26370.
TEST(T2ReturnStatus, SomeCodesNeedAStatus) {
  ExpectFindings(&ChkT2::CheckNumber28518, {
    {"status 54, reported in row 1", 2018, {{26570, "1"}, New(26570, "6"), {28163, "4"}, {28800, "3"}},
     {{789, kWarning2, At(28800)}, {790, kWarning2, At(28163)}}},
    {"with it", 2018, {{26570, "6"}, {28163, "4"}, {28800, "3"}, {"12502(54)", "x"}}, {}},
    {"status 56", 2018, {{26370, "1"}, {28155, "2"}, {28801, "2"}, {"12502(54)", "x"}},
     {{791, kWarning2, At(28801)}, {792, kWarning2, At(28155)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
