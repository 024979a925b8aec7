// A selector is the code that says what kind of row, or of linked instance, a keyword stands in.
#pragma once

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

// For a keyword of a table group: the code of the row's head, or of the instance's linking value,
// allows it. Without a code, it is allowed.
bool SelectorAllows(const KwPos& pos);

// For a keyword of a linked group: the link through which the instance is reached allows it.
bool LinkedOptionAllows(const KwPos& pos);

}  // namespace kvw1z
