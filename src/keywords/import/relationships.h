// The relationship of a family member (keyword 705) as an update sends it: the member's header
// keeps its code, and the client number of the member to whom it refers.
#pragma once

#include "keywords/import/entry.h"

namespace kvw1z {

// Any relationship but that of the head names the family member to whom it refers.
bool NamesRelative(const Entry& entry);
// Stores the code with that member's client number as its companion.
void SetRelationship(const Entry& entry);

// The family's only head, and a client who is both head and spouse, keeps relationship 1 whatever
// else is sent, as the client's header has room for nothing else. True for an entry that gives
// such a client another.
bool GivesOnlyHeadAnotherRelationship(const Entry& entry);

}  // namespace kvw1z
