// The conversions of the accounts of 27326.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

void Recode27309ByAccountType(KwRdr& reader);

// The code of a row's only 28144 is now told by 27309, to which the row's 26749 is linked as 28673.
// A row with several 28144 loses its 27309 of code 23 instead.
void Fold28144Into27309(KwRdr& reader);

}  // namespace kvw1z
