/*
 * Holds one list of values for each keyword index, sorted by row, sub-row and column, so that
 * lookups are binary searches. A value is built by KwNewItem, which also ties it to its link slot,
 * and is then stored by KwInsert or KwReplace. Inserting, replacing, removing and editing first
 * let a living journal copy the keyword's list, and Restore puts such copies back.
 */
#include "keywords/store/value_table.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <vector>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/link_slots.h"
#include "platform/kvwflat/value_text.h"

namespace kvw1z {
namespace {

// A lookup by position gives up after this many values of a keyword.
constexpr ptrdiff_t kLookupLimit = 1002;

std::vector<std::vector<KwDataItem>> g_KwValueTable;
KwTableJournal* g_Journal = nullptr;

// Each change to the values goes through this first.
void BeforeChange(int kwIndex) {
  if (g_Journal) g_Journal->Keep(kwIndex);
}

// Row 2, sub-row 1, column 5 comes before row 2, sub-row 2, column 1. The link slot takes no part
// in the order.
auto Place(const KwPos& pos) { return std::tuple(pos.row, pos.subRow, pos.column); }

// The lists of these keywords that hold any value. Few of a large group's do.
auto ListsInUse(int firstIndex, int lastIndex) {
  // Indexes outside the table are cut off: with 10 lists, 8 to 20 gives lists 8 and 9, and a last
  // index of -1 gives none.
  const int end = std::clamp<int>(lastIndex + 1, 0, std::ssize(g_KwValueTable));
  const int first = std::clamp(firstIndex, 0, end);
  return std::span(g_KwValueTable).subspan(first, end - first) |
         std::views::filter([](const auto& values) { return !values.empty(); });
}

ValueList InRow(ValueList values, int row) {
  return std::ranges::equal_range(values, row, {}, &KwPos::row);
}

const KwDataItem* Find(const KwPos& pos) {
  const ValueList values = ValuesOfIndex(pos.kwIndex);
  const auto found = std::ranges::lower_bound(values, Place(pos), {}, Place);
  return found != values.end() && Place(*found) == Place(pos) ? &*found : nullptr;
}

void Link(KwPos& pos) {
  const KwAttr& attr = AttrOf(pos.kwIndex);
  if (attr.Has(kFlagLinking)) {
    // A position that brings its slot keeps it, so a replacement built from a stored position
    // stays with its instance.
    if (pos.linkSlot == 0) pos.linkSlot = KwLinkSlotAlloc(pos);
    KwLinkSlotSetOwner(pos.linkSlot, pos);
  }
  if (!attr.HasStorage()) KwLinkSlotSetRow(pos.linkSlot, pos.row);
}

}  // namespace

void KwTableInit() {
  KwTableFree();
  g_KwValueTable.resize(KwCount());
}

void KwTableClear() {
  for (auto& values : g_KwValueTable) values.clear();
  KwLinkSlotsClear();
}

void KwTableFree() {
  KwTableClear();
  g_KwValueTable.clear();
}

ValueList ValuesOfIndex(int kwIndex) {
  if (kwIndex < 0 || kwIndex >= std::ssize(g_KwValueTable)) return {};
  return g_KwValueTable[kwIndex];
}

ValueList ValuesOfIndexInRow(int kwIndex, int row) { return InRow(ValuesOfIndex(kwIndex), row); }

std::vector<ValueList> ValuesOfGroupInRow(int kwIndex, int row) {
  const KwRange group = GetGroupRange(kwIndex);
  std::vector<ValueList> cells;
  for (const ValueList values : ListsInUse(group.first, group.last))
    if (const ValueList cell = InRow(values, row); !cell.empty()) cells.push_back(cell);
  return cells;
}

const KwDataItem* KwNodeAtPos(const KwPos& pos) {
  const KwDataItem* found = Find(pos);
  // Offsets count from 0, so the value at offset 1001 is the last that can be found. KwRemoveAt
  // goes through Find and has no such limit.
  return found && found - ValuesOfIndex(pos.kwIndex).data() < kLookupLimit ? found : nullptr;
}

KwDataItem KwNewItem(const KwPos& pos, std::string_view value, std::string_view companion,
                     ValueState state) {
  if (state != ValueState::kMarked && value.starts_with(kMarkedByte)) {
    value.remove_prefix(1);
    state = ValueState::kMarked;
  }
  KwDataItem item{pos, std::string(value), std::string(companion), state};
  Link(item);
  return item;
}

const KwDataItem& KwInsert(KwDataItem item) {
  BeforeChange(item.kwIndex);
  auto& values = g_KwValueTable.at(item.kwIndex);
  const auto place = std::ranges::upper_bound(values, Place(item), {}, Place);
  return *values.insert(place, std::move(item));
}

const KwDataItem& KwReplace(KwDataItem item) {
  BeforeChange(item.kwIndex);
  const auto there =
      std::ranges::equal_range(g_KwValueTable.at(item.kwIndex), Place(item), {}, Place);
  if (there.empty()) return KwInsert(std::move(item));
  there.front() = std::move(item);
  // With A, B and C at one position, X overwrites A and then moves behind the others: B, C, X. The
  // iterator that rotate returns points to X.
  return *std::rotate(there.begin(), there.begin() + 1, there.end());
}

bool KwRemoveAt(const KwPos& pos) {
  const KwDataItem* found = Find(pos);
  if (!found) return false;
  BeforeChange(pos.kwIndex);
  auto& values = g_KwValueTable[pos.kwIndex];
  values.erase(values.begin() + (found - values.data()));
  return true;
}

KwDataItem& KwEdit(const KwDataItem& stored) {
  BeforeChange(stored.kwIndex);
  auto& values = g_KwValueTable[stored.kwIndex];
  // The index comes from the address, so `stored` has to be an element of this list and not a
  // copy.
  return values[&stored - values.data()];
}

void KwSetIfAbsent(int kwNo, std::string_view value) {
  const int kwIndex = FindKeywordIndex(kwNo);
  // The item is built only when it will be stored, as KwNewItem may take a link slot.
  if (kwIndex >= 0 && ValuesOfIndex(kwIndex).empty()) KwInsert(KwNewItem({kwIndex}, value));
}

KwTableJournal::KwTableJournal() : kept_(g_KwValueTable.size()), slots_(KwLinkSlotsInUse()) {
  g_Journal = this;
}

KwTableJournal::~KwTableJournal() { g_Journal = nullptr; }

void KwTableJournal::Restore() {
  // Copied, not moved, so that a second Restore still finds the lists.
  for (const auto& [kwIndex, values] : values_) g_KwValueTable[kwIndex] = values;
  KwLinkSlotsRestore(slots_);
}

void KwTableJournal::Keep(int kwIndex) {
  // Only the list before its first change is the original; a later copy would hold changed values.
  if (kwIndex < 0 || kwIndex >= std::ssize(kept_) || kept_[kwIndex]) return;
  kept_[kwIndex] = true;
  values_.emplace_back(kwIndex, g_KwValueTable[kwIndex]);
}

int KwMaxSubRow(int kwIndex, int row) {
  const ValueList values = ValuesOfIndexInRow(kwIndex, row);
  return values.empty() ? 0 : values.back().subRow;
}

int KwGroupMaxRow(int kwIndex) {
  if (kwIndex < 0) return 0;
  const KwRange group = GetGroupRange(kwIndex);
  // When the group's first keyword has no storage, rows known to the link slots count beside those
  // that hold values.
  int maxRow = AttrOf(group.first).HasStorage() ? 0 : KwLinkSlotMaxRow(group.first);
  for (const ValueList values : ListsInUse(group.first, group.last))
    maxRow = std::max(maxRow, values.back().row);
  return maxRow;
}

int KwGroupNextRow(int row, int firstIndex, int lastIndex) {
  int nextRow = 0;
  for (const ValueList values : ListsInUse(firstIndex, lastIndex)) {
    const auto later = std::ranges::upper_bound(values, row, {}, &KwPos::row);
    // While nextRow is 0, no row has been found. After row 3, a list with rows 1, 3 and 7 gives 7,
    // and one with row 5 then lowers it to 5.
    if (later != values.end() && (nextRow == 0 || later->row < nextRow)) nextRow = later->row;
  }
  return nextRow;
}

}  // namespace kvw1z
