// The table of 20170, whose code is the type of its row.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

enum Rule20250 { k20250IsOptional, k20240Needs20250 };

// Every row is complete, and there is a row of each type that the rest of the return calls for.
void CheckTypedRows20170(Chk& chk, Rule20250 rule);

}  // namespace kvw1z
