/*
 * Tests the identification numbers and names of a T3 return through ChkT3::CheckIdNumbers and
 * ChkT3::CheckBusinessNumbers31161. Most cases turn on which row an entry belongs to: New opens a
 * further row or value, and At names the keyword, then the row, then the value within it. Other
 * cases send the same entries in neighbouring years to pin the year in which a rule starts.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
std::vector<Sent> OwnNumber(const char* text) { return {{30243, "13"}, {30042, text}}; }

// Names are compared without regard to case, so Lee and LEE clash, and both rows are reported
// rather than the later one alone. In the last case the entry sent as 12475(11) is reported at
// 12474, and both values of 14945 in the one row get their own finding.
TEST(T3IdNumbers, TheRowsOf12002HaveNamesOfTheirOwn) {
  ExpectFindings(&ChkT3::CheckIdNumbers, {
    {"codes 6 and 7 need none", 2024, {{12002, "6"}, New(12002, "3"), New(12002, "7")}, {{271, kError1, At(13635, 2)}}},
    {"kind 5 twice", 2024, {{12002, "1"}, {12742, "5"}, {13635, "Lee"}, New(12002, "1"), {12742, "5"}, {13635, "LEE"}},
     {{273, kError1, At(13635)}, {273, kError1, At(13635, 2)}, {640, kWarning2, At(13635)}, {640, kWarning2, At(13635, 2)}}},
    {"the rules of a person's rows", 2004,
     {{12002, "7"}, {12742, "4"}, {"12475(11)", "2"}, {12302, "50"}, {"12521(6)", "101"}, {14946, "a"}, {14945, "x"}, New(14945, "x")},
     {{264, kError1, At(14945)}, {264, kError1, At(14945, 1, 2)}, {985, kWarning2, At(12302)}, {281, kWarning2, At(12474)},
      {414, kWarning2, At(12521)}}},
  });
}

// The code 1 of 30705 has to stand in the same row of 12002 as the 30342(4). One such code serves
// two 13572 entries of its row, but the one in the first row does nothing for the second.
TEST(T3IdNumbers, Code4Of30342NeedsCode1Of30705) {
  ExpectFindings(&ChkT3::CheckIdNumbers, {
    {"without", 2024, {{12002, "7"}, {13572, "1"}, {"30342(4)", "01-01-2024"}}, {{1194, kWarning2, At(30342)}}},
    {"twice in a row that has it", 2024,
     {{12002, "1"}, {13635, "Lee"}, {13613, "1"}, {30705, "1"}, {13572, "1"}, {"30342(4)", "01-01-2024"},
      New(13572, "2"), {"30342(4)", "01-02-2024"}}, {}},
    {"another row has it", 2024,
     {{12002, "1"}, {13635, "Lee"}, {13613, "1"}, {30705, "1"}, New(12002, "7"), {13572, "1"}, {"30342(4)", "01-01-2024"}},
     {{1194, kWarning2, At(30342)}}},
  });
}

TEST(T3IdNumbers, TheTrustsOwnBusinessNumberIsAnRcAccount) {
  // Two messages share the work: 115 for text of the wrong shape or program, 474 for digits that
  // fail. 046454286 passes the Luhn sum (0+8+6+8+5+8+2+7+6 = 50), so here it is the leading 0 that
  // brings 474.
  ExpectFindings(&ChkT3::CheckIdNumbers, {
    {"in small letters", 2017, OwnNumber("123456782rc0001"), {}},
    {"2016", 2016, OwnNumber("PE"), {}},
    {"PE", 2017, OwnNumber("PE"), {{115, kWarning6, At(30042)}}},
    {"wrong check digit", 2017, OwnNumber("123456783RC0001"), {{474, kWarning6, At(30042)}}},
    {"a leading 0", 2017, OwnNumber("046454286RC0001"), {{474, kWarning6, At(30042)}}},
    {"another program", 2017, OwnNumber("123456782RP0001"), {{115, kWarning6, At(30042)}}},
    {"too long", 2017, OwnNumber("123456782RC0001000000000"), {{115, kWarning6, At(30042)}}},
  });
}

TEST(T3IdNumbers, OtherNumbersAreTestedFromTheirYears) {
  // The first number is valid. The other three each fail differently, so rows 2, 3 and 4 must give
  // 1143, 1144 and 1145 in that order.
  const std::vector<Sent> quebec = {{30471, "1110000008"}, New(30471, "114"), New(30471, "1110000009"), New(30471, "8840000002")};
  ExpectFindings(&ChkT3::CheckIdNumbers, {
    {"2014", 2014, quebec, {}},
    {"2015", 2015, quebec, {{1143, kError5, At(30471, 2)}, {1144, kError5, At(30471, 3)}, {1145, kError5, At(30471, 4)}}},
  });
  const std::vector<Sent> entity = {{31355, "x"}, {31199, "x"}, {31161, "NR"}, {31352, "123456782RX0001"}};
  ExpectFindings(&ChkT3::CheckBusinessNumbers31161, {
    {"2020", 2020, entity, {}},
    {"2021", 2021, entity, {{646, kError5, At(31352)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
