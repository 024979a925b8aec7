// What a client takes along into a new tax year.
#pragma once

#include "keywords/records/record_outcome.h"
#include "platform/kvwflat/flat_error.h"
#include "platform/kvwflat/kv_db_rec.h"

namespace kvw1z {

class CFamFile;
class CFamMemAllData;

// Adds a returning client to a family that is open for change, with the permanent record and notes
// of their latest earlier year, and commits it. kNotFound when there is no such year.
[[nodiscard]] FlatError CarryMemberForward(CFamFile& family, const KvDbRec_t& client);

// Gives a member whose year record of plan 0 is still new the record that the year before hands on,
// and commits the family. Having nothing to roll forward is no failure.
RecordOutcome RollForward(CFamFile& family, CFamMemAllData& member);

}  // namespace kvw1z
