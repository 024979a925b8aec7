#pragma once

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

// The position passes the yes/no controller above it, and the rule of its own keyword
// (by_keyword/). Neither binds a keyword outside the table groups, or one without a field kind.
bool KwApplicabilityRule(const KwPos& pos);

}  // namespace kvw1z
