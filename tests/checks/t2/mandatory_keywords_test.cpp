/*
 * Tests which entries a return cannot do without: the basic ones, and the details that
 * jurisdictions 9 and 12 call for. A reduced return, declared by 27640 or 27424, is let off some
 * of them.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2MandatoryKeywords, TheBasicsAndAJurisdiction) {
  // With no entries at all, 20120 is reported twice, by 887 and by 905. The second case leaves out
  // just 20080 and passes because of 27640, even in 2008.
  ExpectFindings(&ChkT2::CheckMandatoryKeywords, {
    {"nothing", 2024, {},
     {{851, kError5, At(102)}, {851, kError5, At(20080)}, {851, kError5, At(20010)}, {851, kError5, At(20290)},
      {851, kError5, At(20170)}, {887, kError1, At(20120)}, {905, kError1, At(20120)}}},
    {"a reduced return does without 20080, in any year", 2008,
     {{102, "Acme"}, {20010, "31-12-2008"}, {20290, "01-01-2000"}, {20170, "1"}, {27640, "1"}, {20120, "1"},
      New(20120, "2")}, {}},
  });
}

TEST(T2MandatoryKeywords, Jurisdiction9NeedsCompleteDetails) {
  // 26793, 26794 and 26797 are asked for in this order and one finding is given per row: with the
  // first two missing, 26793 alone is reported.
  ExpectFindings(&ChkT2::CheckJurisdiction9Rows, {
    {"complete, then without the third", 2024,
     {{20120, "9"}, {22219, "a"}, {26793, "1"}, {26794, "1"}, {26797, "1"}, New(22219, "b"), {26793, "1"}, {26794, "1"}},
     {{1054, kNotice7, At(26797, 2)}}},
    {"only the first that is missing", 2024, {{20120, "9"}, {22219, "a"}, {26797, "1"}}, {{1054, kNotice7, At(26793)}}},
    {"another jurisdiction", 2024, {{20120, "8"}, {22219, "a"}}, {}},
  });
}

TEST(T2MandatoryKeywords, Jurisdiction12) {
  // 20504 must stand in the row of jurisdiction 12, so the one in row 1 does not count and row 2
  // is reported. 20663 and 20664 are asked for once, without regard to the row. A stored blank
  // counts as present, and 22345 makes up for a missing 20664.
  ExpectFindings(&ChkT2::CheckJurisdiction12Rows, {
    {"nothing", 2024, {{20120, "1"}, {20504, "x"}, New(20120, "12")},
     {{942, kError1, At(20504, 2)}, {943, kWarning2, At(20663)}, {944, kWarning2, At(20664)}}},
    {"a blank 20663 is there", 2024, {{20120, "12"}, {20504, "x"}, Stored(At(20663), " ")},
     {{944, kWarning2, At(20664)}}},
    {"22345 stands in", 2024, {{20120, "12"}, {20504, "x"}, {20663, "x"}, {23312, "1"}, {22345, "5"}}, {}},
    {"reduced", 2024, {{20120, "12"}, {27424, "1"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
