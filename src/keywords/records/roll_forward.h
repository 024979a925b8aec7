#pragma once

#include "keywords/records/record_outcome.h"

namespace kvw1z {

class CFamFile;
class CFamMemAllData;

// Gives a member whose year record of plan 0 is still new the record that the year before hands on,
// and commits the family. Having nothing to roll forward is no failure.
RecordOutcome RollForward(CFamFile& family, CFamMemAllData& member);

}  // namespace kvw1z
