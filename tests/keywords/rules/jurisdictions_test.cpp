/*
 * Checks which bits a handful of coded values put into the jurisdiction set of T1, T2, T5013 and
 * T3 returns. Each case opens a session on the dictionary above the test, then PlaceValues fills
 * the store and computes g_JurisdictionSet, which the test reads.
 */
#include "keywords/rules/jurisdictions.h"

#include <gtest/gtest.h>

#include "placed_values.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr char kDictionary[] = R"(
  703 code
  12521 amount companion=code repeating
  12469 code
  12489 code
  20120 code repeating
  26155 code
  30010 code
  group
    20170 code
    20200 code
  end
  group
    30062 code
    30015 code
  end
  group
    12002 code
    13635 links=L
  end
  group linked L
    13613 code
  end
)";

TEST(Jurisdictions, EachReturnTypeHasItsSources) {
  const struct {
    ReturnType type;
    int year;
    std::vector<PlacedValue> values;
    // One bit per jurisdiction, joined over all sources: the first case comes to bits 1, 2 and 4.
    // The same T3 values give only bit 1 for 2012, but bits 1, 2 and 17 for 2013.
    uint32_t set;
  } cases[] = {
      {RT_T1, 2024, {{703, "4"}, {12521, "9", 1, "1"}, {12469, "34"}}, 0b10110},
      {RT_T2,
       2024,
       {{20120, "3"}, {20120, "1", 2}, {26155, "5"}, {20170, "1"}, {20200, "9"}},
       0b10100},
      {RT_T5013,
       2024,
       {{20120, "1"}, {20170, "2"}, {20200, "9"}, {20170, "1", 2}, {20200, "1", 2}},
       1},
      {RT_T3, 2012, {{30010, "2"}, {12489, "3"}, {12521, "9", 1, "13"}}, 0b10},
      {RT_T3, 2013, {{30010, "2"}, {12489, "3"}, {12521, "9", 1, "13"}}, 0b110 | 1 << 17},
      {RT_T3,
       2024,
       {{12521, "9", 1, "15"}, {12521, "9", 2, "19"}, {30062, "1"}, {30015, "4"}},
       0b1000},
      {RT_T3, 2024, {{12002, "7"}, {13635, "x"}, {13613, "3", 1, "", 1}}, 0b10000},
      {RT_T3, 2024, {{12002, "6"}, {13635, "x"}, {13613, "3", 1, "", 1}}, 0},
  };
  for (const auto& c : cases) {
    const TestSession session(c.type, c.year, kDictionary);
    PlaceValues(c.values);
    EXPECT_EQ(g_JurisdictionSet, c.set) << "row " << &c - cases;
    // Placed keywords count as sources, except 13635: it only links to 13613, and stands before it
    // in the cases so that slot 1 exists.
    for (const PlacedValue& value : c.values)
      EXPECT_EQ(FeedsJurisdictionSet(value.kw), value.kw != 13635) << value.kw;
  }
}

}  // namespace
}  // namespace kvw1z
