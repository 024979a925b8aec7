// The conversions of a corporation's records that need nothing but the record and its neighbours.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// For the keywords that the tax year has, and for those that it has no more. False when no rule
// applied to the current record.
bool ConvertCurrentT2Keyword(KwRdr& reader);
bool ConvertFormerT2Keyword(KwRdr& reader);

}  // namespace kvw1z
