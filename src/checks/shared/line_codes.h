#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// Each line of a schedule row stands once, suits the kind of the row, and is negative only where it
// may be. For a corporation and a partnership.
void CheckLineCodes23200(Chk& chk);

}  // namespace kvw1z
