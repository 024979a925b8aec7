// Whether a keyword is in play for the client in the value store. The checks and the import pass
// over the positions that are not.
#pragma once

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

// The keyword is available, neither its table row nor a rule of its own rules it out, and a reduced
// T2 return allows it. Row 0 asks about a keyword that has no row yet.
bool PosIsApplicable(const KwPos& pos);

// The keyword belongs to one of the return's jurisdictions, to a form that is switched on, and to
// the tax year. False for an index of 0 or below.
bool KwIsAvailable(int kwIndex);

}  // namespace kvw1z
