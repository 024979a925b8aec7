#pragma once

#include "keywords/records/t1/kw_rdr_t1.h"

namespace kvw1z {

// Each type of investment slip once had a table of its own; now each slip is a row of 12461.
// Converts the current record, if the keyword that it was stored under is one of theirs.
void ConvertOldSlip(KwRdrT1& reader, int oldKw);

}  // namespace kvw1z
