// The amounts of 22070 and 22071 have gone, in whole dollars, to 27062 or 27063. The old code and
// the sign say to which of the two, and with what code.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// An unknown code stays as it is.
void Recode22070(KwRdr& reader);
// An unknown code is dropped. The annotations are kept.
void Recode22071(KwRdr& reader);

}  // namespace kvw1z
