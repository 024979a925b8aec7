// The rules for the rows of 12461 that have a particular type code.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The amounts of a row of type 18 add up to its total, and from 2020 code 59 of a row of type 7 is
// not entered again under another code.
void CheckSlipBreakdowns(Chk& chk);

// From 2015, 13406 covers the code 5 amounts of 13211 in the rows of type 8.
void CheckType8Within13406(Chk& chk);

// From 2016, some entries of types 7, 13 and 30 do not go with a value of 15972.
void CheckSlipsAgainst15972(Chk& chk);

// From 2016, amounts of code 6 on the slips call for an amount of code 2 in 13406.
void CheckCode6Needs13406(Chk& chk);

}  // namespace kvw1z
