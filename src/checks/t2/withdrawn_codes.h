// Codes that a corporation may not use.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The code is reported in a return of 2006, from program version 2000 on.
void RefuseCodeIn2006(Chk& chk, int kwNo, int code);

}  // namespace kvw1z
