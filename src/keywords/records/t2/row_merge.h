#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// 20710 has lost its type 2. From the current record on, the rows of that type are folded into the
// first one of type 1; when there is none, the last of them becomes it.
void MergeRowsOf20710(KwRdr& reader);

}  // namespace kvw1z
