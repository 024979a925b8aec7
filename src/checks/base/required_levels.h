// Which keywords a return must have: the dictionary says so, or leaves it to the return type.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// Each is named for what a missing value gets.
enum RequiredLevel : int { kNotRequired = 0, kElseWarning = 1, kElseError = 2, kElseNotice = 3 };

// Row 0 asks about the keyword as a whole.
RequiredLevel RequiredLevelAt(const KwPos& pos);

// Reports a missing value as its level asks; not at all for kNotRequired.
void PostMissing(Chk& chk, RequiredLevel level, const KwPos& pos);

}  // namespace kvw1z
