// The value store: the keyword values of the one member and plan being worked on. This is its
// side that goes by keyword index and position; rules ask through queries.h and scopes.h.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "keywords/store/link_slots.h"
#include "keywords/store/value.h"

namespace kvw1z {

// Sizes the empty store for the dictionary that is loaded.
void KwTableInit();
// Removes every value and frees every link slot.
void KwTableClear();
// Gives back the memory as well.
void KwTableFree();

// Empty for an index that is not a keyword's.
ValueList ValuesOfIndex(int kwIndex);
ValueList ValuesOfIndexInRow(int kwIndex, int row);
// A list for each keyword of the table group that has values in the row.
std::vector<ValueList> ValuesOfGroupInRow(int kwIndex, int row);

// The first value at the position's row, sub-row and column, among the keyword's first 1002.
const KwDataItem* KwNodeAtPos(const KwPos& pos);

// A value for KwInsert or KwReplace. A leading 0xFB of the text becomes the marked state, unless
// it is marked already. A value of a linking keyword gets a link slot unless the position has one;
// a value of a linked group records its row in its slot.
KwDataItem KwNewItem(const KwPos& pos, std::string_view value, std::string_view companion = {},
                     ValueState state = ValueState::kPlain);

// Goes after the values that stand at its position already.
const KwDataItem& KwInsert(KwDataItem item);
// Takes the place of the first value at its position.
const KwDataItem& KwReplace(KwDataItem item);
// Removes the first value at the position; false when there is none.
bool KwRemoveAt(const KwPos& pos);

// A stored value, to change its texts or marks. Its position must stay as it is.
KwDataItem& KwEdit(const KwDataItem& stored);

// Gives a known keyword that has no value at all this one, in row 1.
void KwSetIfAbsent(int kwNo, std::string_view value);

// While it lives, what the store held when it began can be put back: the values of each keyword
// changed since by KwInsert, KwReplace, KwRemoveAt or KwEdit, and the link slots. One lives at a
// time. It costs a copy of the link slots, and one of a keyword's values at their first change.
class KwTableJournal {
 public:
  KwTableJournal();
  ~KwTableJournal();
  KwTableJournal(const KwTableJournal&) = delete;
  KwTableJournal& operator=(const KwTableJournal&) = delete;

  // The store is as it was when the journal began, and can be put back so again.
  void Restore();

  // Before each change to the keyword's values.
  void Keep(int kwIndex);

 private:
  std::vector<bool> kept_;
  std::vector<std::pair<int, std::vector<KwDataItem>>> values_;
  std::vector<KwLinkSlot> slots_;
};

// 0 when the row has no value.
int KwMaxSubRow(int kwIndex, int row);
// The last row in use in the keyword's table group, or by an ungrouped keyword; 0 when none is.
int KwGroupMaxRow(int kwIndex);
// The first row after `row` in which one of these keywords has a value; 0 when there is none.
int KwGroupNextRow(int row, int firstIndex, int lastIndex);

}  // namespace kvw1z
