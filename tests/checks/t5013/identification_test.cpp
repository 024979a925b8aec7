/*
 * Tests the numbers that identify a partnership and the parties in its schedules, through
 * ChkT5013::CheckIdNumbers, CheckIdFormats and CheckMandatoryKeywords. Many cases send a form that
 * another kind of return or another keyword accepts, to show that it is refused here or that a
 * rule stays silent.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013Identification, ThePartnershipsOwnNumbers) {
  // The code in 20120 decides which number its row holds: 20030 with an RZ account beside code 1,
  // 20020 with SP beside code 2. RC and IC are refused even in 1999, so neither rule waits for a
  // later year.
  ExpectFindings(&ChkT5013::CheckIdNumbers, {
    {"valid", 2024, {{20120, "1"}, {20030, "123456782RZ0001"}, New(20120, "2"), {20020, "1234567892 SP 0001"}}, {}},
    {"a corporation's, in any year", 1999,
     {{20120, "1"}, {20030, "123456782RC0001"}, New(20120, "2"), {20020, "1234567892 IC 0001"}},
     {{1002, kNotice3, At(20030)}, {1121, kWarning2, At(20020, 2)}}},
    {"code 9 has no rule", 2024, {{20120, "9"}, {20020, "x"}}, {}},
  });
  // An empty return brings two findings at the same keyword, and both go away once rows with codes
  // 1 and 2 exist.
  ExpectFindings(&ChkT5013::CheckMandatoryKeywords, {
    {"nothing", 2024, {}, {{887, kError1, At(20120)}, {905, kError1, At(20120)}}},
    {"two rows", 2024, {{20120, "1"}, New(20120, "2")}, {}},
  });
}

TEST(T5013Identification, TheNumbersOfItsSchedules) {
  // Equal text is judged by its keyword. NR passes in 27303 and fails in 29286, and 27334 takes an
  // RR account but not RZ. The number with a leading 0 brings 474 at 15342 yet passes at 12478,
  // which in turn refuses a number written with hyphens.
  ExpectFindings(&ChkT5013::CheckIdNumbers, {
    {"NR only in 27303", 2024, {{27303, "NR"}, New(27303, "1"), {29286, "NR"}, {25100, "1"}, {27334, "123456782RZ0001"}},
     {{1002, kNotice3, At(27303, 2)}, {1003, kWarning6, At(29286)}, {1000, kWarning6, At(27334)}}},
    {"an RR account", 2024, {{25100, "1"}, {27334, "123456782RR0001"}}, {}},
    {"business numbers", 2021, {{25100, "1"}, {21700, "1"}, {28070, "1"}, {26370, "1"}, {29404, "1"}, {29420, "1"}},
     {{1036, kError1, At(21700)}, {1041, kError1, At(28070)}, {646, kError5, At(29420)}}},
    {"only a corporation's rules", 2024, {{20530, "1"}, {20600, "1"}, {20601, "1"}, {20602, "1"}, {26293, "1"}}, {}},
    {"Quebec numbers", 2024, {{27444, "1"}, {27074, "1"}, {20120, "2"}, {20031, "1110000008"}, {27670, "8840000002"}},
     {{1119, kWarning6, At(27074)}, {1121, kWarning6, At(27444)}, {1145, kWarning6, At(27670)}}},
    {"28338 in 2015", 2015, {{20530, "1"}, {28338, "1234567890"}}, {}},
    {"28338 in 2016", 2016, {{20530, "1"}, {28338, "1234567890"}}, {{1120, kWarning6, At(28338)}}},
    {"roots", 2014, {{15342, "046454286RC0001"}, {12478, "046454286RC0001"}, New(12478, "123-456-782")},
     {{474, kWarning6, At(15342)}, {1179, kWarning2, At(12478, 2)}}},
  });
}

TEST(T5013Identification, FormsDifferFromThoseOfACorporation) {
  // The code in 26925 picks the rule for 28559: the same A1 passes beside 40 and is reported
  // beside 41.
  ExpectFindings(&ChkT5013::CheckIdFormats, {
    {"a leading zero", 2024, {{20530, "1"}, {20590, "046454286"}}, {{722, kNotice3, At(20590)}}},
    {"trust numbers", 2024, {{28709, "na"}, New(28709, "T1"), {29000, "1"}}, {{489, kWarning6, At(28709, 2)}}},
    {"still 900", 2019, {{26925, "7"}, {28559, "9011234567"}}, {{235, kWarning6, At(28559)}}},
    {"41 but not 40", 2024, {{26925, "40"}, {28559, "A1"}, New(26925, "41"), {28559, "A1"}},
     {{234, kWarning6, At(28559, 2)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
