/*
 * Checks the table that holds the keyword values: their order, lookups by position, walks over the
 * rows of a group, sums, links between groups and the journal that undoes changes. The tests
 * insert through Put and read back through the views Values, Row and Instance. The fixture's
 * session supplies the dictionary that says which keywords repeat, have sub-rows or link to
 * another group.
 */
#include "keywords/store/value_table.h"

#include <gtest/gtest.h>

#include "keywords/store/link_slots.h"
#include "keywords/store/scopes.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr char kDictionary[] = R"(
  500 amount repeating
  group repeating
    510 code
    511 amount companion=code sub-rows
    512 code sub-rows links=DETAIL
  end
  group linked DETAIL
    520 amount
  end
)";

class ValueTable : public testing::Test {
 protected:
  // The position that comes back can differ from the one passed in: for a linking keyword it
  // carries the slot that the insert gave out.
  static KwPos Put(KwPos pos, const char* value, const char* companion = "") {
    return KwInsert(KwNewItem(pos, value, companion));
  }

  static std::string Texts(ValueList values) {
    std::string texts;
    for (const KwDataItem& value : values) texts += value.value + ";";
    return texts;
  }

  TestSession session_{RT_T1, 2024, kDictionary};
};

TEST_F(ValueTable, KeepsValuesInOrderAndNewcomersLast) {
  Put(PosOf(500, 3), "c");
  Put(PosOf(500, 1), "a");
  Put(PosOf(500, 2), "old");
  Put(PosOf(500, 2), "new");
  EXPECT_EQ(Texts(Values(500)), "a;old;new;c;");
  EXPECT_EQ(KwNodeAtPos(PosOf(500, 2))->value, "old");

  // A replacement takes out the first value at the position and goes in behind the others there,
  // so "old" leaves and 12 follows "new". The byte FB becomes the mark and is not kept in the
  // text. The literal is in two parts because the escape would otherwise swallow the digits.
  KwReplace(KwNewItem(PosOf(500, 2),
                      "\xFB"
                      "12"));
  EXPECT_EQ(Texts(Values(500)), "a;new;12;c;");
  EXPECT_TRUE(Values(500)[2].IsMarked());
}

// The value in row 1003 is stored, but a lookup by position no longer reaches it.
TEST_F(ValueTable, LooksUpPositionsAmongTheFirst1002Values) {
  for (int row = 1; row <= 1003; ++row) Put(PosOf(500, row), "1");
  EXPECT_NE(KwNodeAtPos(PosOf(500, 1002)), nullptr);
  EXPECT_EQ(KwNodeAtPos(PosOf(500, 1003)), nullptr);
}

// The next row is strictly after the given one and may come from any keyword in the range: after 2
// comes 3, held only by 511. 0 means that there is none. The highest row is that of the whole
// group, so asking by 512, which has no value, gives 4.
TEST_F(ValueTable, WalksTheRowsOfAGroup) {
  Put(PosOf(510, 1), "1");
  Put(PosOf(510, 4), "1");
  Put(PosOf(511, 3), "1");
  const int first = PosOf(510).kwIndex;
  EXPECT_EQ(KwGroupNextRow(2, first, first + 2), 3);
  EXPECT_EQ(KwGroupNextRow(4, first, first + 2), 0);
  EXPECT_EQ(KwGroupMaxRow(first + 2), 4);
}

TEST_F(ValueTable, SumsTheMainColumnByRowAndCode) {
  Put(PosOf(511, 1, 1), "10.5", "3");
  Put(PosOf(511, 1, 2), "20", "4");
  Put(PosOf(511, 2, 1), "300", "3");
  // This value stands in column 1, and its 4000 must not show up in any of the sums.
  Put({.kwIndex = PosOf(511).kwIndex, .column = 1}, "4000", "3");
  EXPECT_EQ(KwSum(511), 330.5);
  EXPECT_EQ(KwSumCodes(511, 3), 310.5);
  EXPECT_EQ(Row(1).Sum(511), 30.5);
  EXPECT_EQ(Row(1).SumSubRow(511, 2), 20);
  EXPECT_FALSE(Row(2).HasCode(511, 4));
  // Row 0 stands for no particular row, so the code 4 of row 1 is found.
  EXPECT_TRUE(Row(0).HasCode(511, 4));
  EXPECT_EQ(KwSum(999), 0);
}

// The slot number ties a value of the linked group to its owner: 520 is put into the slot of the
// second value, so the first has none, and the way back leads to row 7.
TEST_F(ValueTable, EachLinkingValueOwnsAnInstance) {
  const KwPos first = Put(PosOf(512, 7, 1), "1");
  const KwPos second = Put(PosOf(512, 7, 2), "2");
  const KwPos detail = Put({.kwIndex = PosOf(520).kwIndex, .linkSlot = second.linkSlot}, "50");
  EXPECT_FALSE(Instance(first).Has(520));
  EXPECT_EQ(Instance(second).Sum(520), 50);
  EXPECT_EQ(Instance(detail).Owner()->value, "2");
  EXPECT_EQ(Instance(detail).OwnerRow()->No(), 7);

  KwTableClear();
  // An old position still carries its slot number after the table is cleared, but the slot has no
  // owner any more.
  EXPECT_FALSE(Instance(detail).IsLinked());
  EXPECT_EQ(KwGroupMaxRow(detail.kwIndex), 0);
}

// Slots are handed out in order from 1. Once they are used up, a value gets 0, which means no
// slot.
TEST_F(ValueTable, Has499LinkSlots) {
  for (int row = 1; row <= 499; ++row) ASSERT_EQ(Put(PosOf(512, row), "1").linkSlot, row);
  EXPECT_EQ(Put(PosOf(512, 500), "1").linkSlot, 0);
}

// Each kind of change is put back, more than once, and what the journal began with stays.
TEST_F(ValueTable, AJournalPutsTheStoreBackAsItBegan) {
  Put(PosOf(500, 1), "a");
  Put(PosOf(500, 2), "b");
  const KwPos owner = Put(PosOf(512, 1), "1");
  Put({.kwIndex = PosOf(520).kwIndex, .linkSlot = owner.linkSlot}, "50");
  const std::string before = Texts(Values(500)) + Texts(Values(512)) + Texts(Values(520));

  // The journal starts here, after the values it must keep. The second round shows that Restore
  // leaves it ready for further changes.
  KwTableJournal journal;
  for (int round = 0; round < 2; ++round) {
    KwReplace(KwNewItem(PosOf(500, 1), "new"));
    KwRemoveAt(PosOf(500, 2));
    KwEdit(Values(512)[0]).noteNo = 3;
    const KwPos added = Put(PosOf(512, 2), "2");
    // In the second round this also shows that the restore freed the slot, or the number would be
    // one higher.
    ASSERT_EQ(added.linkSlot, owner.linkSlot + 1);
    Put({.kwIndex = PosOf(520).kwIndex, .row = 2, .linkSlot = owner.linkSlot}, "60");
    Put(PosOf(510, 1), "1");
    journal.Restore();

    EXPECT_EQ(Texts(Values(500)) + Texts(Values(512)) + Texts(Values(520)), before);
    EXPECT_TRUE(Values(510).empty());
    EXPECT_EQ(Values(512)[0].noteNo, 0);
    EXPECT_EQ(KwLinkSlotAt(added.linkSlot), nullptr);
    EXPECT_EQ(KwGroupMaxRow(PosOf(520).kwIndex), 1);
  }
}

}  // namespace
}  // namespace kvw1z
