// What a save puts into the bodies of a member's two records.
#pragma once

#include "keywords/records/record_outcome.h"
#include "keywords/records/value_writer.h"
#include "keywords/store/diagnostics.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/record_headers.h"

namespace kvw1z {

struct MemberBodies {
  BodyWriter permanent{kPermBodyCapacity};
  BodyWriter year{kYearBodyCapacity};
};

// Each keyword goes into the body of its storage class, a table group into that of its head. A
// body that is too small ends up `Full`; the outcome tells of values that no body could hold.
RecordOutcome WriteStoreValues(MemberBodies& bodies);

// Those that do not fit are left out, which makes the body `Full`.
void WriteDiagnostics(BodyWriter& body, const Diagnostics& diagnostics);

// From 2003 a T2 or T5013 name is kept in the permanent body, where it may be longer.
bool NameIsKeptInBody();

// What the member's records keep of a value that an update stores: a keyword that only the
// permanent header keeps has the room of its field there, any other that of its record.
KeptLengths KeptInRecords(const KwDataItem& item);

}  // namespace kvw1z
