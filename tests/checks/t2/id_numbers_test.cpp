/*
 * Tests the numbers that identify the filer and the parties named in its schedules, all of them
 * through CheckIdNumbers. The jurisdiction in 20120 decides which kind of number its row must
 * hold, and the year decides which forms are accepted and how severe a finding is. The invalid
 * numbers are mostly close to valid ones, so that a case fails for one reason.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2IdNumbers, EachJurisdictionHasItsOwnKindOfNumber) {
  // 123456782 passes the Luhn sum, 1+4+3+8+5+3+7+7+2 = 40, and 123456789 does not, with 47. The
  // second is therefore refused for jurisdiction 12 but accepted for 9, where length counts: nine
  // digits in 20020, seven in 27007 and nine in 27365, each one digit off in the "code 9" case.
  // The old Quebec form is accepted in 2002 and gives 1119 in 2003. 20030 is checked in the row of
  // jurisdiction 1 and ignored beside 3.
  ExpectFindings(&ChkT2::CheckIdNumbers, {
    {"valid numbers", 2024,
     {{20120, "1"}, {20030, "123456782RC0001"}, New(20120, "2"), {20020, "1234567892 IC 0001"},
      New(20120, "9"), {20020, "123456789"}, {27007, "1234567"}, {27365, "123456789"},
      New(20120, "12"), {20020, "123456782"}}, {}},
    {"NR is no number of the filer", 2024, {{20120, "1"}, {20030, "NR"}}, {{1032, kNotice3, At(20030)}}},
    {"not before 2000", 1999, {{20120, "1"}, {20030, "1"}}, {}},
    {"only the federal row counts", 2024, {{20120, "1"}, New(20120, "3"), {20030, "1"}}, {}},
    {"old Quebec form", 2002, {{20120, "2"}, {20020, "1-ABC-1234-5"}}, {}},
    {"old form, five digits", 2001, {{20120, "2"}, {20020, "1-ABC-12345-5"}}, {{1030, kWarning2, At(20020)}}},
    {"old form in 2003", 2003, {{20120, "2"}, {20020, "1-ABC-1234-5"}}, {{1119, kError1, At(20020)}}},
    {"prefix 11 in 2016", 2016, {{20120, "2"}, {20020, "1100000004 IC 0001"}}, {}},
    {"an enterprise number in 2017", 2017, {{20120, "2"}, {20020, "1140000002"}},
     {{1119, kError1, At(20020)}, {997, kError1, At(20020)}}},
    {"code 9", 2003, {{20120, "9"}, {20020, "1234567890"}, {27007, "123456"}, {27365, "12345678"}},
     {{1111, kWarning2, At(27007)}, {78, kNotice7, At(20020)}, {1135, kWarning2, At(27365)}}},
    {"code 12, check digit", 2001, {{20120, "12"}, {20020, "123456789"}}, {{1030, kNotice3, At(20020)}}},
    {"code 12, a dash", 2024, {{20120, "12"}, {20020, "12345678-2"}}, {{1030, kNotice3, At(20020)}}},
  });
}

TEST(T2IdNumbers, SchedulesNameValidBusinessNumbers) {
  // 20530, 25100 and 20340 are there to open the rows of the numbers that follow them. In 2001 the
  // one-digit numbers are notices, and 23116 is not reported yet; in 2022 it is an error. "PE" and
  // "na" are accepted in place of a number. Of two 22800 entries the second is not looked at: "1"
  // there brings nothing. 28999 is reported while 29009, with the same "1", is not.
  ExpectFindings(&ChkT2::CheckIdNumbers, {
    {"notices up to 2001", 2001,
     {{20530, "1"}, {20600, "1"}, {22146, "1"}, {22201, "1"}, {25100, "1"}, {21700, "1"}, {20340, "1"},
      {20400, "1"}, {26195, "1"}, {20705, "1"}, {26593, "1"}, {28070, "1"}, {28545, "1"}, {28749, "1"}, {23116, "1"}},
     {{1033, kNotice3, At(20600)}, {1034, kNotice3, At(22146)}, {1035, kNotice3, At(22201)},
      {1036, kNotice3, At(21700)}, {1037, kNotice3, At(20400)}, {1038, kNotice3, At(26195)},
      {1039, kNotice3, At(20705)}, {1040, kNotice3, At(26593)}, {1041, kNotice3, At(28070)},
      {1042, kNotice3, At(28545)}, {1043, kNotice3, At(28749)}}},
    {"errors later", 2022, {{23116, "1"}, {22146, "PE"}}, {{1044, kError1, At(23116)}}},
    {"only the first RZ account", 2012, {{28449, "123456782RC0001"}, {22800, "123456782RZ0001"}, New(22800, "1")},
     {{1002, kError5, At(28449)}}},
    {"single keywords", 2022, {{26293, "1"}, {27049, "1"}, {26598, "1"}, {28635, "na"}, New(28635, "T1"), {21703, "1"}},
     {{1109, kError1, At(26293)}, {1109, kError1, At(27049)}, {99, kWarning2, At(26598)},
      {489, kWarning6, At(28635, 2)}, {1030, kWarning2, At(21703)}}},
    {"too early for these", 2017, {{27049, "1"}, {26598, "1"}, {28635, "T1"}}, {}},
    {"a reporting entity", 2021, {{26370, "1"}, {29009, "1"}, {28999, "1"}, {29011, "NR"}}, {{646, kError5, At(28999)}}},
  });
}

TEST(T2IdNumbers, QuebecAccountsNameTheirProgram) {
  // 1234567892 is a valid number, so the letters alone are at fault in the first case: SP where
  // 27339 wants IC, and IC where 27211 does not. 23030 is judged by the entry it stands under.
  // Beneath 28408 the bare 1234567892 passes, nine digits give 1172 and a last digit of 0 gives
  // 1120; beneath 28764 that same bare number gives 1119. In 2015 it is not checked.
  ExpectFindings(&ChkT2::CheckIdNumbers, {
    {"the wrong programs", 2003,
     {{27339, "1234567892 SP 0001"}, {27211, "1234567892 IC 0001"}, {27074, "1"}, {20120, "2"}, {28310, "1"}},
     {{1163, kError1, At(28310)}, {1119, kWarning6, At(27339)}, {1121, kWarning6, At(27211)}}},
    {"23030 of 28181, in its place", 2022, {{23114, "1"}, {28181, "1"}, {23030, "1234567892 IC 0001"}, {28594, "1"}},
     {{1121, kWarning6, At(28594)}, {1121, kWarning6, At(23030)}, {1121, kWarning6, At(23114)}}},
    {"23030 of 28408", 2016,
     {{28402, "1"}, {28408, "a"}, {23030, "123456789"}, New(28408, "b"), {23030, "1234567890"},
      New(28408, "c"), {23030, "1234567892"}},
     {{1172, kWarning6, At(23030)}, {1120, kWarning6, At(23030, 2)}}},
    {"23030 of another", 2016, {{28402, "1"}, {28764, "a"}, {23030, "1234567892"}}, {{1119, kWarning6, At(23030)}}},
    {"23030 in 2015", 2015, {{28181, "1"}, {23030, "1"}}, {}},
  });
}

TEST(T2IdNumbers, QuebecEnterpriseNumbers) {
  // A three-digit 27338 gives 1143, while 28338 with three digits is passed over and is checked
  // once it has ten. 1234567890 then fails, since the valid number ends in 2. The same 1110000008
  // is reported in 20031 but not in 27073, so the keywords do not share one rule.
  ExpectFindings(&ChkT2::CheckIdNumbers, {
    {"each fault", 2017,
     {{20120, "2"}, {20031, "1110000008"}, {27073, "1110000008"}, {27338, "114"}, {22555, "1140000003"},
      {26521, "8840000002"}},
     {{1143, kError5, At(27338)}, {1144, kError5, At(22555)}, {996, kWarning6, At(20031)},
      {1145, kWarning6, At(26521)}}},
    {"not before 2004", 2003, {{27338, "114"}}, {}},
    {"28338 only when it has ten digits", 2013,
     {{20530, "1"}, {28338, "123"}, New(20530, "1"), {28338, "1234567890"}}, {{1120, kWarning6, At(28338, 2)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
