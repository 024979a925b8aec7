// The rules on schedule codes that a corporation and a partnership have in common.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The code of a row of 22780 suits the row's date, and has the amounts that it needs.
void CheckRow22780(Chk& chk, const KwDataItem& head);

// Code 3 of 27335 and of 27334, and code 15 of 26109, may not be used.
void ForbidCodes3And15(Chk& chk);
// Nor may code 99 of 26112 and 26114.
void ForbidCode99(Chk& chk);

// Codes 1 and 2 of 26101 can call for code 1 of 28114; code 2 does so only in the given years.
void CheckCodes26101(Chk& chk, Interval yearsOfCode2);

}  // namespace kvw1z
