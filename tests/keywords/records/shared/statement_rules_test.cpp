// Through the T3 reader, whose guards these cases show as well.
#include <gtest/gtest.h>

#include "support/conversion_fixture.h"

namespace kvw1z {
namespace {

const Rec kOpen = {9988, ""};
const Rec kClose = {9989, ""};
const Rec kRowEnd = {9999, ""};

// clang-format off
TEST(StatementRules, DetailsOfAStatementOfCode7MoveToLinkedGroups) {
  const Recs old = {{12002, "7"}, {12004, "10 1"}, {12727, "20 2"}};
  ExpectConversions(RT_T3, {
      {"both keywords", 2024, 3812, old,
       {{12002, "7"}, kOpen, {17067, "10 1"}, kClose, kOpen, {17071, "20 2"}, kClose}},
      {"new record", 2024, 3813, old, kUnchanged},
      {"earlier year", 2023, 3812, old, kUnchanged},
      {"the nearest 12002 decides", 2024, 3812, {{12002, "7"}, {12002, "6"}, {12004, "1"}}, kUnchanged},
      {"12002 of another row", 2024, 3812, {{12002, "7"}, kRowEnd, {12004, "1"}}, kUnchanged},
  });
}

TEST(StatementRules, SomeInstancesHave16081For13584) {
  // The 13572 of 19 reaches only into the linked group that follows it; the 13584 behind the
  // kClose keeps its number. The row with program 3004 shows that year and record alone do not
  // decide.
  const Recs old = {{13572, "19"}, kOpen, {13584, "5"}, kClose, {13584, "6"}};
  ExpectConversions(RT_T3, {
      {"own instance only", 2016, 2930, old, {{13572, "19"}, kOpen, {16081, "5"}, kClose, {13584, "6"}}},
      {"new record", 2016, 2931, old, kUnchanged},
      {"old program", 2016, 2930, old, kUnchanged, {}, 3004},
      {"other code", 2016, 2930, {{13572, "30"}, kOpen, {13584, "5"}, kClose}, kUnchanged},
  });
}

// The code is 56 unless a later record tells more. A 14205 of 1 gives 63, but only with a 13575 of
// 0 beside it; a 14473 of 2 gives 64, unless a 13575 of 9 brings back 56. The 14473 is deleted in
// both cases. The old text goes to a 14840, inside the linked group if there is one, and is cut to
// 63 characters.
TEST(StatementRules, TheTextOf13608GivesWayToAKind) {
  ExpectConversions(RT_T3, {
      {"nothing tells", 2006, 1925, {{13608, "Van"}, kOpen, kClose, {14205, "1"}},
       {{13608, "56"}, kOpen, {14840, "Van"}, kClose, {14205, "1"}}},
      {"14205, after a 13575 of 0", 2006, 1925, {{13608, "Van"}, {13575, "0"}, {14205, "1"}},
       {{13608, "63"}, {14840, "Van"}, {13575, "0"}, {14205, "1"}}},
      {"14473 holds over 14205", 2006, 1925, {{13608, "Van"}, {14473, "2"}, {14205, "1"}},
       {{13608, "64"}, {14840, "Van"}, {14205, "1"}}},
      {"13575 holds over 14473", 2006, 1925, {{13608, "Van"}, {14473, "2"}, {13575, "9"}},
       {{13608, "56"}, {14840, "Van"}, {13575, "9"}}},
      {"long text", 2006, 1925, {{13608, std::string(70, 'x')}},
       {{13608, "56"}, {14840, std::string(63, 'x')}}},
      {"new record", 2006, 1926, {{13608, "Van"}}, kUnchanged},
  });
}

TEST(StatementRules, TheAddressLeavesTheInstanceOf13635) {
  // 13611 and 14624 are the address here and move out, while 13626 stays. They go into a new group
  // behind the kClose, so a body without one is left as it is. 16420 is 1 when an address was
  // found and 2 when there was none.
  const Recs old = {{13635, "Shop"}, kOpen, {13611, "Main"}, {13626, "5"}, {14624, "2"}, kClose};
  ExpectConversions(RT_T3, {
      {"in reverse order", 2018, 3130, old,
       {{13635, "Shop"}, kOpen, {13626, "5"}, kClose,
        {9988, "101"}, {16420, "1"}, {14624, "2"}, {13611, "Main"}, kClose}},
      {"no address", 2018, 3130, {{13635, "Shop"}, kOpen, kClose},
       {{13635, "Shop"}, kOpen, kClose, {9988, "101"}, {16420, "2"}, kClose}},
      {"no instance ends", 2018, 3130, {{13635, "Shop"}, kOpen, {13611, "Main"}}, kUnchanged},
      {"new record", 2018, 3131, old, kUnchanged},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
