/*
 * Checks T5013 conversions by tables whose neighbouring cases differ in tax year, record version,
 * program version or jurisdiction, to show what switches a conversion on.
 */
#include <gtest/gtest.h>

#include "support/conversion_fixture.h"

namespace kvw1z {
namespace {

const Rec kRowEnd = {9999, ""};
const Rec kClose = {9989, ""};

// clang-format off
TEST(KwRdrT5013, CodesChangeIn2020) {
  // In the one case that converts, 7 and 8 both become 9 and code 1 of 27429 becomes 15; the other
  // two records must stay.
  const Recs old = {{20760, "7"}, {20760, "8"}, {20760, "6"}, {27429, "250 1"}, {29023, "250 2"}};
  ExpectConversions(RT_T5013, {
      {"old record", 2020, 3330, old,
       {{20760, "9"}, {20760, "9"}, {20760, "6"}, {27429, "250 15"}, {29023, "250 2"}}},
      {"new record", 2020, 3331, old, kUnchanged},
      {"old program", 2020, 3330, old, kUnchanged, {}, 3401},
      {"earlier year", 2019, 3330, old, kUnchanged},
  });
}

TEST(KwRdrT5013, OldQuebecSlipsDrawTheirNumbers) {
  // The missing number goes in after the link closes for 25100, but inside the link for 29125,
  // even if a 29160 follows outside.
  const Recs slip = {{25100, "1"}, kClose, kRowEnd};
  ExpectConversions(RT_T5013, {
      {"outside Quebec", 2013, 2711, slip, kUnchanged, {1, 3}},
      {"new record", 2013, 2712, slip, kUnchanged, {2}},
      {"has its numbers", 2013, 2711, {{25100, "1"}, {29125, "1"}, {29160, "1"}, kClose, {29161, "2"}},
       kUnchanged, {2}},
      {"asks for no slip", 2013, 2711, {{29125, "2"}}, kUnchanged, {2}},
      {"Quebec by the permanent body", 2013, 2711, slip,
       {{25100, "1"}, kClose, {29161, "000000011"}, kRowEnd}, {2}},
      {"Quebec by a later record", 2013, 2711, {{29125, "1"}, kClose, {29160, "1"}, {20120, "2"}},
       {{29125, "1"}, {29160, "000000022"}, kClose, {29160, "1"}, {20120, "2"}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
