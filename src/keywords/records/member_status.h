#pragma once

#include "platform/kvwflat/record_headers.h"

namespace kvw1z {

// Brings the summary code, its year and the member status word up to date with the store.
void SetSummaryFlagBits(PermRecHeader& header);

}  // namespace kvw1z
