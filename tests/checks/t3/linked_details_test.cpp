/*
 * Tests how rows and the details linked to them must agree in a T3 return, through
 * ChkT3::CheckRows13579, CheckRows13428 and CheckRows12302. Most cases start with kRow, which
 * opens the row of 12002 that the later entries belong to.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
const Sent kRow = {12002, "1"};

// Codes 57 and 68 get the same entries in the same year, so the finding for 57 comes from the code
// alone.
TEST(T3LinkedDetails, DifferFromAPersons) {
  ExpectFindings(&ChkT3::CheckRows13579, {
    {"746 stands at 13579", 2024, {kRow, {13572, "1"}, {13759, "1"}, New(13572, "1"), {"13579(1)", "1"}},
     {{747, kWarning2, At(13579)}, {746, kWarning2, At(13579, 2)}}},
    {"code 45 passes 16555 by", 2024, {{13607, "45"}, {13575, "1"}, {16555, "1"}}, {}},
    {"13607 comes first", 2024, {kRow, {13572, "45"}, {13576, "1"}, New(13576, "2"), {13607, "45"}, {13576, "1"}, {13575, "1"}},
     {{745, kError1, At(13575, 2)}, {957, kError1, At(13576, 1, 2)}}},
    {"code 57 has rivals elsewhere", 2019, {kRow, {13572, "57"}, {16555, "1"}, New(13572, "1"), {13576, "1"}}, {{572, kWarning2, At(13572)}}},
    {"code 68 has not", 2019, {kRow, {13572, "68"}, {16555, "1"}, New(13572, "1"), {13576, "1"}}, {}},
    {"a date after 1971", 2024, {kRow, {13768, "1"}, {13427, "01-01-1972"}}, {{399, kWarning2, At(13768)}}},
  });
  // Two amounts of 13428 differ, yet one finding is expected for the keyword, not one for each
  // amount.
  ExpectFindings(&ChkT3::CheckRows13428, {
    {"a warning", 2024, {kRow, {"13428(1)", "9.15"}, {"13428(2)", "9"}}, {{927, kWarning2, At(13428)}}},
  });
  ExpectFindings(&ChkT3::CheckRows12302, {
    {"no name", 2024, {kRow, {12302, "99.99"}}, {{671, kWarning2, At(12302)}}},
    {"13626", 2024, {kRow, {12302, "100"}, {13635, "Lee"}, {13626, "1"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
