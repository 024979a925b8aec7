#pragma once

#include "keywords/records/t1/kw_rdr_t1.h"

namespace kvw1z {

// The current record goes to the keyword that has succeeded its own, if one has: as it is, with a
// code, or as a column.
void RenumberRetiredKeyword(KwRdrT1& reader);

}  // namespace kvw1z
