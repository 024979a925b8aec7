// The rules on amounts of the income tables that a corporation and a partnership have in common.
#pragma once

#include <initializer_list>

#include "checks/base/chk.h"

namespace kvw1z {

// The amounts of code 64, or of code 79, stay within those of code 45 in their row. Only the first
// value of either code is examined.
void CheckWithinCode45Of27062(Chk& chk);

// No value begins with a minus sign, unless the dictionary allows its keyword negative amounts.
void ForbidNegativeAmounts(Chk& chk, std::initializer_list<int> kwNos);

}  // namespace kvw1z
