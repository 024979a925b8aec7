/*
 * Holds the table of link slots, numbered from 1 in the order of allocation. Stored values carry
 * these numbers, so a slot keeps its place until the whole table is cleared or replaced. Number 0
 * stands for no slot.
 */
#include "keywords/store/link_slots.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "keywords/dictionary/dictionary.h"

namespace kvw1z {
namespace {

// Slot n is element n - 1. Slots are only ever freed all at once.
std::vector<KwLinkSlot> g_KwLinkSlots;

KwLinkSlot* SlotInUse(int slotNo) {
  return slotNo >= 1 && slotNo <= std::ssize(g_KwLinkSlots) ? &g_KwLinkSlots[slotNo - 1] : nullptr;
}

}  // namespace

int KwLinkSlotAlloc(const KwPos& owner) {
  const KwLink* link = LinkOf(owner.kwIndex);
  if (!link || g_KwLinkSlots.size() == kMaxLinkSlots) return 0;
  g_KwLinkSlots.push_back({.linkedFirstIndex = link->linkedFirstIndex, .selector = link->selector});
  const int slotNo = static_cast<int>(g_KwLinkSlots.size());
  // The owner is set only now because its position must carry the slot's number, which is known
  // once the slot has been added.
  KwLinkSlotSetOwner(slotNo, owner);
  return slotNo;
}

// The pointer leads into the vector, so it must not be kept across an allocation, a clear or a
// restore.
const KwLinkSlot* KwLinkSlotAt(int slotNo) { return SlotInUse(slotNo); }

void KwLinkSlotSetOwner(int slotNo, const KwPos& owner) {
  if (KwLinkSlot* slot = SlotInUse(slotNo)) {
    slot->owner = owner;
    slot->owner.linkSlot = slotNo;
  }
}

void KwLinkSlotSetRow(int slotNo, int row) {
  if (KwLinkSlot* slot = SlotInUse(slotNo)) slot->linkedRow = row;
}

int KwLinkSlotMaxRow(int linkedFirstIndex) {
  int maxRow = 0;
  for (const KwLinkSlot& slot : g_KwLinkSlots)
    if (slot.linkedFirstIndex == linkedFirstIndex) maxRow = std::max(maxRow, slot.linkedRow);
  return maxRow;
}

void KwLinkSlotsClear() { g_KwLinkSlots.clear(); }

std::vector<KwLinkSlot> KwLinkSlotsInUse() { return g_KwLinkSlots; }

void KwLinkSlotsRestore(std::vector<KwLinkSlot> slots) { g_KwLinkSlots = std::move(slots); }

}  // namespace kvw1z
