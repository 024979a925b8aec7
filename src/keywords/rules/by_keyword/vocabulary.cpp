/*
 * Gathers what the rules ask about a position: Here bundles it with its row, instance and owner,
 * and the helpers narrow a keyword's values to one sub-row or test them against codes.
 */
#include "keywords/rules/by_keyword/vocabulary.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/link_slots.h"

namespace kvw1z {

KwPos OwnerPos(const KwPos& pos) {
  constexpr KwPos kNowhere = {.kwIndex = -1, .row = -1};
  const KwLinkSlot* slot = KwLinkSlotAt(pos.linkSlot);
  return slot ? slot->owner : kNowhere;
}

// Members are initialised in the order of their declaration, so owner must stay declared ahead of
// ownerRow, which is built from it.
Here::Here(const KwPos& position, bool isUnderController)
    : pos(position),
      kw(AttrOf(pos.kwIndex).kwNo),
      row(pos),
      instance(pos),
      owner(OwnerPos(pos)),
      ownerRow(owner),
      underController(isUnderController) {}

ValueList ValuesBeside(const KwPos& pos, int kwNo) {
  const ValueList values = Row(pos).Values(kwNo);
  // The binary search needs the row's values in ascending order of sub-row.
  return std::ranges::equal_range(values, pos.subRow, {}, &KwPos::subRow);
}

bool HasCodeBeside(const KwPos& pos, int kwNo, const Codes& codes) {
  return FindCode(ValuesBeside(pos, kwNo), codes) != nullptr;
}

bool HasOtherCode(const Row& row, int kwNo, const Codes& codes) {
  return row.Has(kwNo) && !codes.Contains(row.Code(kwNo));
}

}  // namespace kvw1z
