/*
 * Tests the asset class rules of ChkT5013::CheckClassTables, with one case for
 * CheckClassRows21100. A case opens a row with the class code in 21050 and then adds amounts,
 * descriptions or flags to it. Silent cases matter as much as the others, because several of them
 * send entries that are accepted here and would bring findings if a rule were widened.
 */
#include <gtest/gtest.h>

#include "checks/t5013/chk_t5013.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T5013AssetClasses, HaveFewerRulesThanThoseOfACorporation) {
  // Both years get these same entries. 878 is expected in each, and 957 joins it in 2024, so the
  // second finding depends on the year alone.
  const std::vector<Sent> class14 = {{21050, "14"}, {21125, "5"}, {29317, "5"}, {21080, "50000"}, Marked(At(21050))};
  // The common rules share one case of five rows, for classes 35, 41, 51, 60 and 43. The row
  // number in each finding tells them apart: 1009 belongs to class 51 in row 3 and 877 to class 60
  // in row 4. Some findings stand at keywords that were never sent, such as 21060 and 23312.
  ExpectFindings(&ChkT5013::CheckClassTables, {
    {"class 1", 2024, {{21050, "1"}, {21080, "1"}, {26760, "Shop"}, {21200, "7^5"}}, {}},
    {"a bare asset", 2024, {{21050, "5"}, {21080, "1"}, {26760, "Van"}},
     {{747, kWarning2, At(26760)}, {746, kWarning2, At(26760)}}},
    {"flagged rows and code 5", 2024,
     {{21050, "17"}, {29309, "5"}, {28881, "1"}, {21110, "5"}, {21115, "5"}, {"21121(2)", "1"}}, {}},
    {"class 14 in 2017", 2017, class14, {{878, kWarning2, At(21280)}}},
    {"class 14 in 2024", 2024, class14, {{878, kWarning2, At(21280)}, {957, kError1, At(21050)}}},
    {"the common rules", 2024,
     {{20120, "2"}, {21050, "35"}, {21110, "1"}, {21240, "1"}, {21270, "1"}, New(21050, "41"), {21080, "1"},
      {26116, "1"}, New(21050, "51"), {21120, "1"}, {21063, "5"}, New(21050, "60"), {21080, "1"}, New(21050, "43"),
      {21080, "1"}, {21130, "01-01-2000"}},
     {{862, kWarning2, At(21110)}, {863, kWarning2, At(21080)}, {875, kWarning2, At(21240)},
      {855, kWarning2, At(26116, 2)}, {1009, kWarning2, At(21063, 3)}, {877, kWarning2, At(21060, 4)},
      {1029, kWarning2, At(23312)}}},
  });
}

TEST(T5013AssetClasses, HaveKeywordsClassesAndYearsOfTheirOwn) {
  // The item passes whole in 2018 and brings two errors in 2019, at 29459 and 29332.
  const std::vector<Sent> item = {{21050, "73"}, {21080, "1"}, {29332, "Van"}, {29330, "5 A"}, {29459, "5"}};
  // In the first case rows 1 to 3 each hold something that counts as content, but 29309 does not,
  // so row 4 is reported as empty. The percentages 100 and 90 show that 107 is for a share below
  // the whole. Classes 41 and 49 get equal entries, which leaves the class code as the reason for
  // 326.
  ExpectFindings(&ChkT5013::CheckClassTables, {
    {"what fills a row", 2022,
     {{21050, "8"}, {29291, "1"}, New(21050, "9"), {29315, "1"}, {28877, "1"}, New(21050, "10"), {29332, "Van"},
      {29459, "1"}, New(21050, "12"), {29309, "1"}}, {{898, kWarning2, At(21050, 4)}}},
    {"shares in 2015", 2015, {{21050, "61"}, {21108, "5"}}, {}},
    {"shares in 2016", 2016, {{21050, "61"}, {21108, "5"}}, {{106, kNotice3, At(21050)}}},
    {"29291 needs no shares", 2020, {{21050, "68"}, {29291, "5"}}, {}},
    {"percentages", 2020,
     {{21050, "61"}, {21110, "5"}, {29331, "A"}, {22930, "100"}, New(21050, "68"), {21110, "5"}, {29331, "A"},
      {22930, "90"}}, {{107, kNotice3, At(21050, 2)}}},
    {"an item in 2018", 2018, item, {}},
    {"an item in 2019", 2019, item, {{1141, kError5, At(29459)}, {957, kError5, At(29332)}}},
    {"descriptions", 2019,
     {{21050, "73"}, {21080, "1"}, {29310, "Car"}, {26760, "Van"}, {26761, "1"}, {26762, "1"}},
     {{800, kWarning2, At(26760)}}},
    {"class 41 is unlisted, 49 is listed", 2025,
     {{20010, "30-06-2026"}, {21050, "41"}, {29291, "1"}, {29314, "1"}, New(21050, "49"), {29291, "1"}, {29314, "1"}},
     {{326, kWarning2, At(29314, 2)}}},
    {"a second item", 2024,
     {{20010, "30-06-2024"}, {21050, "73"}, {29332, "A"}, {29330, "1 A"}, New(29332, "B"), {29330, "1 B"}},
     {{326, kWarning2, At(29330, 2)}}},
  });
  // The first row has code 2 in 29646 and lacks 29442 as well, but only the row with code 1 is
  // reported.
  ExpectFindings(&ChkT5013::CheckClassRows21100, {
    {"code 1 only", 2025, {{29646, "2"}, {29647, "2"}, New(29646, "1"), {29647, "2"}, {21050, "8"}, {21100, "10"}},
     {{851, kError5, At(29442, 2)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
