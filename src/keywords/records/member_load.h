// Brings one family member and one plan into the value store.
#pragma once

#include "keywords/records/loaded_member.h"
#include "keywords/records/record_outcome.h"

namespace kvw1z {

class CFamFile;

struct LoadResult : RecordOutcome {
  LoadedMember member;
};

// The store must be empty and the client context reset. Besides the stored values, this gives the
// client context, the partner facts, the jurisdiction set, the return period and the defaults of
// an opened client. A new year record of plan 0 is first rolled forward from the year before, and
// that commits the family. After a failure the store is incomplete and must not be saved.
LoadResult LoadMemberKwData(CFamFile& family, int memberId, int plan);

}  // namespace kvw1z
