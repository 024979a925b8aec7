/*
 * Tests the rows of 20530, which list the persons connected with the filer. The code of a row
 * decides which details it must hold, and the jurisdiction and the year add more. Several tables
 * open with a row of code 3, which fills the role that one row must have; without it, 1087 would
 * join the expected findings.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2Parties, ExactlyOneHasTheSoleRole) {
  // Codes 5 and 7 both fill the role, so the second one gives 906. Both also ask for 20625 in
  // their own row. 28328 is asked for with jurisdiction 12 in 2025 and not in 2024.
  ExpectFindings(&ChkT2::CheckCodeList20530, {
    {"none", 2024, {{20530, "2"}}, {{1087, kNotice3, At(20530)}}},
    {"two", 2024, {{20530, "5"}, New(20530, "7")},
     {{906, kError1, At(20530, 2)}, {1070, kNotice3, At(20625)}, {1070, kNotice3, At(20625, 2)}}},
    {"jurisdiction 12", 2025, {{20120, "12"}, {20530, "5"}, {20625, "x"}}, {{851, kError5, At(28328)}}},
    {"in 2024", 2024, {{20120, "12"}, {20530, "5"}, {20625, "x"}}, {}},
  });
}

TEST(T2Parties, CodesCallForDetails) {
  // 20532 makes up for a missing 20531, so row 3 is silent. 27661 is checked in the rows of code
  // 8: "na" and "A12-3456-78" pass and "123" is reported, while a "1" in the row of code 3 is
  // ignored.
  ExpectFindings(&ChkT2::CheckCodeList20530, EachWith({{20530, "3"}}, {
    {"20531", 2024, {{27036, "1"}, New(20530, "1"), New(20530, "8"), {20532, "x"}},
     {{1068, kWarning2, At(20531)}, {1068, kWarning2, At(20531, 2)}}},
    {"27661", 2024,
     {{27521, "4"}, {27661, "1"}, New(20530, "8"), {20531, "x"}, {27521, "4"}, {27661, "na"},
      New(20530, "8"), {20531, "x"}, {27521, "4"}, {27661, "A12-3456-78"},
      New(20530, "8"), {20531, "x"}, {27521, "4"}, {27661, "123"}},
     {{489, kNotice3, At(27661, 4)}}},
  }));
  // The shared row is complete, so 1195 can only come from 20570, where "50" has no companion and
  // "50 common" has one.
  ExpectFindings(&ChkT2::CheckCodeList20530,
                 EachWith({{20530, "3"}, {27036, "1"}, {20531, "x"}, {20560, "1"}}, {
    {"no companion", 2013, {{20570, "50"}}, {{1195, kNotice3, At(20570)}}},
    {"a companion", 2013, {{20570, "50 common"}}, {}},
    {"2012", 2012, {{20570, "50"}}, {}},
  }));
}

TEST(T2Parties, QuebecAsksForMore) {
  // Together with the shared code 3 these are rows 2 to 5. Row 5 repeats code 4 without 27036 and
  // stays silent, which shows that code 4 asks for more just where 27036 is 1.
  const std::vector<Sent> parties = {New(20530, "4"), {27036, "1"}, {20531, "x"}, New(20530, "1"), {20531, "x"},
                                     {20550, "x"}, New(20530, "8"), {20531, "x"}, New(20530, "4")};
  // Row 4, of code 8, accepts one of three numbers; the finding lies on its 20530 and names them.
  // From 2025 some row must have 27036 = 1 or code 8, otherwise 612 is given.
  ExpectFindings(&ChkT2::CheckCodeList20530, EachWith({{20080, "1"}, {20120, "2"}, {20530, "3"}}, {
    {"2023", 2023, parties, {}},
    {"2024", 2024, parties,
     {{851, kWarning6, At(20550, 2)}, {851, kWarning6, At(20590, 2)}, {851, kWarning6, At(20590, 3)},
      {851, kWarning6, At(20550, 4)}, {851, kWarning6, At(20530, 4), ": KW28338 or KW20601 or KW20602"}}},
    {"no code 1 of 27036", 2025, {New(20530, "9")}, {{612, kWarning2, At(27036)}}},
    {"in 2024", 2024, {New(20530, "9")}, {}},
    {"one has it", 2025, {New(20530, "4"), New(20530, "9"), {27036, "1"}, {20531, "x"}}, {}},
    {"code 8 stands in", 2025, {New(20530, "9"), New(20530, "8"), {20531, "x"}, {20550, "x"}, {20602, "x"}}, {}},
  }));
}
// clang-format on

}  // namespace
}  // namespace kvw1z
