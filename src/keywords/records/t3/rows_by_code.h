#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// 30194 once held amounts with a code; now it names a category, whose amounts are linked to it.
// Sorts the run of 30194 that begins at the current record into these categories. A run without any
// code that has a category stays as it is, and so do the categories made here when their turn
// comes.
void SortRowsByCode(KwRdr& reader);

}  // namespace kvw1z
