// The rules on the codes of 20340 that a corporation and a partnership have in common.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The value of kw::EarlierYear that heads the row of the year before this one; null without one.
const KwDataItem* FindPreviousYear();

// Codes 1 and 2 exclude each other, and so do codes 3 to 6. The lower of two is reported.
void CheckExclusiveCodes20340(Chk& chk);

// The previous year ended on the same day of the same month, unless one of codes 2 to 9 is given.
void CheckPreviousYearEnd(Chk& chk);

// In the rows of 20340 with that code, the keyword does not hold the filer's own business number.
void ForbidOwnBusinessNumber(Chk& chk, int code, int kwNo, int message);

}  // namespace kvw1z
