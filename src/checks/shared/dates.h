// Rules for dates that several return types apply.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// No date in the return has 00 for its day or month, apart from those of the exempt keywords and of
// keywords that leave the results standing. From 2018 it is an error.
void CheckZeroDayOrMonth(Chk& chk, ChkPostType typeBefore2018, int message,
                         const Codes& exemptKwNos = {});

}  // namespace kvw1z
