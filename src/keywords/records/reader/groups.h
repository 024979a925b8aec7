// New table groups and linked groups.
#pragma once

#include <string_view>

#include "keywords/records/reader/body.h"

namespace kvw1z {

// The records between a start record, which carries the group id, and an end record. The load does
// not need the id of a linked group, and many conversions leave it empty.
Recs TableGroup(std::string_view id, Recs recs);
Recs LinkedGroup(std::string_view id, Recs recs);

// The record comes first in the linked group behind `owner`, which is made when there is none.
void InsertIntoLinkedGroup(BodyRec owner, std::string_view id, Rec rec);

}  // namespace kvw1z
