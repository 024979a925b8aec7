/*
 * Works on single values in the shared value table, addressed by keyword index, row, sub-row and
 * column. Setting and removing both look up the value at the position first, because its note and
 * link slot must be passed on or released. The vacant rows and sub-rows are only computed here;
 * nothing is reserved until a value is set.
 */
#include "keywords/import/occurrences.h"

#include <algorithm>
#include <utility>

#include "keywords/import/keyword_traits.h"
#include "keywords/records/change_marks.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/notes.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

bool IsPlaceholder(ValueList values) { return values.size() == 1 && values[0].value.empty(); }

bool GroupHoldsOnlyPlaceholders(int kwIndex) {
  const KwRange group = GetGroupRange(kwIndex);
  for (int index = group.first; index <= group.last; ++index)
    if (const ValueList values = ValuesOfIndex(index); !values.empty() && !IsPlaceholder(values))
      return false;
  return true;
}

void RemoveWithNote(const KwDataItem& item) {
  // The position is copied before the note is released and the value removed, since the item may
  // itself stand in the table.
  const KwPos pos = item;
  KwReleaseNote(item);
  KwRemoveAt(pos);
}

// The save would leave these values out, so the checks must not see them either.
void RemoveInstance(const KwLinkSlot& slot) {
  const KwRange group = GetGroupRange(slot.linkedFirstIndex);
  // The list is fetched anew after each removal, because the removal changes the table beneath it.
  for (int kwIndex = group.first; kwIndex <= group.last; ++kwIndex)
    while (!ValuesOfIndexInRow(kwIndex, slot.linkedRow).empty())
      RemoveWithNote(ValuesOfIndexInRow(kwIndex, slot.linkedRow).back());
}

}  // namespace

bool IsNamedBy(const KwDataItem& item, int code) {
  return item.column == 0 && (code == 0 || SpecifierCodeOf(item) == code);
}

const KwDataItem* FindBySpecifierCode(ValueList values, int code) {
  for (const KwDataItem& item : values)
    if (item.column == 0 && SpecifierCodeOf(item) == code) return &item;
  return nullptr;
}

const KwDataItem* OccurrenceAt(const KwPos& pos) {
  const auto placeInRow = [](const KwPos& at) { return std::pair(at.subRow, at.column); };
  const ValueList values = ValuesOfIndexInRow(pos.kwIndex, pos.row);
  // The binary search relies on the values of a row being ordered by sub-row, then column.
  const auto found = std::ranges::lower_bound(values, placeInRow(pos), {}, placeInRow);
  return found != values.end() && placeInRow(*found) == placeInRow(pos) ? &*found : nullptr;
}

int VacantRow(int kwIndex) {
  const ValueList values = ValuesOfIndex(kwIndex);
  if (IsPlaceholder(values)) return values[0].row;
  // Row 1 is free only while no keyword of the group holds a real value. If the group reaches row
  // 3, the new value goes to row 4, even when this keyword has none yet.
  return values.empty() && GroupHoldsOnlyPlaceholders(kwIndex) ? 1 : KwGroupMaxRow(kwIndex) + 1;
}

int VacantSubRow(int kwIndex, int row) {
  const ValueList values = ValuesOfIndexInRow(kwIndex, row);
  return IsPlaceholder(values) ? values[0].subRow : KwMaxSubRow(kwIndex, row) + 1;
}

const KwDataItem& KwSetOccurrence(KwPos pos, const ValueTexts& texts) {
  const KwDataItem* old = OccurrenceAt(pos);
  // A linked keyword keeps the slot its caller chose; any other takes over the old value's slot,
  // or 0.
  if (!IsLinked(pos.kwIndex)) pos.linkSlot = old != nullptr ? old->linkSlot : 0;
  KwDataItem item = KwNewItem(pos, texts.value, texts.companion, ValueState::kImported);
  item.noteNo = old != nullptr ? old->noteNo : 0;
  MarkKeywordChanged(pos.kwIndex);
  return KwReplace(std::move(item));
}

void RemoveOccurrence(const KwPos& pos) {
  const KwDataItem* item = OccurrenceAt(pos);
  if (item == nullptr) return;
  // The slot is looked up through the item, so this must come before the removal.
  const KwLinkSlot* owned = IsLinking(pos.kwIndex) ? KwLinkSlotAt(item->linkSlot) : nullptr;
  RemoveWithNote(*item);
  if (owned != nullptr) RemoveInstance(*owned);
}

}  // namespace kvw1z
