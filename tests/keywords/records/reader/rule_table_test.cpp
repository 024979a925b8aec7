/*
 * Checks single guards against one fixed reader, then the order in which the rules of a table run
 * on a record.
 */
#include "keywords/records/reader/rule_table.h"

#include <gtest/gtest.h>

#include "keywords/records/reader/actions.h"
#include "table_reader.h"

namespace kvw1z {
namespace {

TEST(RuleTable, AGuardHoldsWhenAllThatItNamesDoes) {
  // The reader has record 3000 and program 4024. changedIn holds for a record below the number
  // with a program at or above it, so 3001 and 4024 hold while 3000 and 4025 do not.
  const struct {
    Guard guard;
    bool holds;
  } cases[] = {
      {{.changedIn = 3001}, true},
      {{.changedIn = 3000}, false},
      {{.changedIn = 4024}, true},
      {{.changedIn = 4025}, false},
      {{.years = From(2024), .record = UpTo(3000), .program = From(4024)}, true},
      {{.years = Before(2024)}, false},
      {{.record = Before(3000)}, false},
      {{.program = From(4025)}, false},
      {{.value = {4, 5}, .companion = 8, .groupValue = 0, .heldCode = 2}, true},
      {{.value = 8}, false},
      {{.companion = 5}, false},
      {{.groupValue = 1}, false},
      {{.heldCode = 3}, false},
  };
  TableReader reader({{1, "5 8"}}, {});
  reader.AddCode(2);
  for (const auto& c : cases) EXPECT_EQ(c.guard.Holds(reader), c.holds) << "row " << &c - cases;
}

TEST(RuleTable, RulesRunInOrderAndOtherwiseOnlyAfterNone) {
  // Guards see the text as earlier rules left it, but the keyword is the one the record came with:
  // the first record becomes 3 "6" and gets code 2, yet is not deleted.
  const TableReader::Rules rules = {
      {1, {.value = 5}, Become(3, "6")},
      {{1, 2}, {.otherwise = true}, AppendCode(1)},
      {1, {.value = 6}, AppendCode(2)},
      {3, {}, Delete()},
  };
  EXPECT_EQ(Convert({{1, "5"}, {1, "6"}, {2, "5"}}, rules),
            (Recs{{3, "6 2"}, {1, "6 1 2"}, {2, "5 1"}}));
}

}  // namespace
}  // namespace kvw1z
