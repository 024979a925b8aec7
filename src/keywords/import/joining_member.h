#pragma once

#include "platform/kvwflat/fam_file.h"

namespace kvw1z {

// Brings a client of the database into the family file: as in an earlier year, or else related to
// the others as its role says. kNotFound when the database has no such client, kFull when the
// family has as many members as it may hold.
FlatError JoinFamily(CFamFile& family, int clientId);

}  // namespace kvw1z
