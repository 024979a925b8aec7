// The numbers of the RL-15 and RL-16 slips.
#pragma once

#include <optional>

#include "keywords/records/reader/actions.h"

namespace kvw1z {

using SlipCounter = std::optional<int> (*)();

// Unless the walk meets a record of that keyword, one is put at its end, with the counter's next
// number in eight digits and a check digit. When the counter fails, the slip stays without one.
Action NumberSlip(int kw, WalkFrom walk, SlipCounter counter);

}  // namespace kvw1z
