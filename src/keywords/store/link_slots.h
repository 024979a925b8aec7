// A link slot ties one value of a linking keyword to its instance of the linked table group: the
// value and the instance's values all carry the slot's number.
#pragma once

#include <vector>

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

inline constexpr int kMaxLinkSlots = 499;

struct KwLinkSlot {
  KwPos owner;  // of the linking value
  int linkedFirstIndex = 0;
  int linkedRow = 0;  // the row that the instance uses; 0 while it has no value
  int selector = 0;
};

// A slot for the linking value at this position. 0 when its keyword links to no group, or when
// every slot is taken.
int KwLinkSlotAlloc(const KwPos& owner);

// Null unless the slot is in use.
const KwLinkSlot* KwLinkSlotAt(int slotNo);

// These ignore a slot that is not in use.
void KwLinkSlotSetOwner(int slotNo, const KwPos& owner);
void KwLinkSlotSetRow(int slotNo, int row);

// The last row that a slot has recorded for the linked group; 0 when none has.
int KwLinkSlotMaxRow(int linkedFirstIndex);

void KwLinkSlotsClear();

// The slots in use, to be put back as they are when the store is put back as it was.
std::vector<KwLinkSlot> KwLinkSlotsInUse();
void KwLinkSlotsRestore(std::vector<KwLinkSlot> slots);

}  // namespace kvw1z
