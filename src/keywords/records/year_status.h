// The status word of a year record.
#pragma once

#include <cstdint>

#include "keywords/records/loaded_member.h"

namespace kvw1z {

// The loaded word, brought up to date with the store, the changes and the last check run.
uint32_t RebuildYearStatus(const LoadedMember& loaded);

// The bits that a change to one member takes from the other members of the family as well.
uint32_t FamilyCalcBits();

// A value of kw::ReturnStatus has this code in its companion.
bool HasStatusCode(int code);

}  // namespace kvw1z
