// What both a corporation and a partnership must say of themselves and of their jurisdictions.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The row of this jurisdiction holds the filer's number there. A dictionary that requires the
// number leaves the matter to the generic pass.
void RequireJurisdictionNumber(Chk& chk, const KwDataItem& jurisdiction);

// There is a jurisdiction besides that of code 1, and 20170 and 20500 are filled in.
void RequireBusinessBasics(Chk& chk);

// A row holds both keywords or neither.
void RequireTogether(Chk& chk, int kwA, int kwB);

// The jurisdictions among which the return is allocated: all but those of code 1, and none unless
// there are more than two in all.
Selection AllocatedJurisdictions();

// The row of each of those holds one of these keywords.
void RequireAllocation(Chk& chk, std::initializer_list<int> allocationKwNos);

}  // namespace kvw1z
