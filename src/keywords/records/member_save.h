// Writes the member and plan in the value store back into the family file.
#pragma once

#include "keywords/records/loaded_member.h"
#include "keywords/records/record_outcome.h"
#include "keywords/store/diagnostics.h"

namespace kvw1z {

class CFamFile;

// Rebuilds the member's two records, saves the changed notes, drops the family's calculation
// results that the changes make stale, commits the family and records an audit event. The client
// context's listBEmpty must agree with the diagnostics. After a failure the family file is as it
// was, and `family` must not be committed.
RecordOutcome SaveMemberKwData(CFamFile& family, LoadedMember& loaded,
                               const Diagnostics& diagnostics);

}  // namespace kvw1z
