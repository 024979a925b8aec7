// What the rules of personal returns do to the current record, besides the common actions.
#pragma once

#include "keywords/records/reader/actions.h"

namespace kvw1z {

// The value is the return's province, which the reader keeps as its option.
void RememberProvince(KwRdr& reader);

// The text is the amount alone, with two decimals.
Action KeepAmount(int kw = kSameKw);
// The blanks behind the value stay.
Action CutCompanion();
// The companion is the whole text.
Action KeepCompanion(int kw);

// What follows the record is its linked instance. Old data needs no end mark for it.
Action OpenInstance();
// The record becomes the head of an investment slip of that type, which has its text under `kw`.
Action OpenSlip(int type, int kw);

}  // namespace kvw1z
