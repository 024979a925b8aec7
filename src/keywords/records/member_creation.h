#pragma once

#include "platform/kvwflat/flat_error.h"
#include "platform/kvwflat/kv_db_rec.h"

namespace kvw1z {

class CFamFile;

// The client to whom a new member is related; 0 for none. A parent goes before a spouse.
struct MemberLinks {
  int spouseOf = 0;  // negative for a common-law spouse
  int parentId = 0;
};

// Gives a client of the database its first permanent record, and commits the family, which must be
// open for change. A client without links belongs in the family file that its own row names:
// `family` then becomes that family. After a failure `family` must not be used further.
[[nodiscard]] FlatError CreateMemberRecord(CFamFile& family, const KvDbRec_t& client,
                                           MemberLinks links);

}  // namespace kvw1z
