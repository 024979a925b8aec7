// The jurisdictions of the return, as g_JurisdictionSet holds them.
#pragma once

namespace kvw1z {

struct KwDataItem;

// Rebuilds the set from the value store, by the rule of the session's return type.
void ComputeJurisdictionSet();

// A change to this keyword's values can change what ComputeJurisdictionSet finds. Mind that the
// defaults of a member load are set after the load has built the set, and that some of them feed
// it.
bool FeedsJurisdictionSet(int kwNo);

// The value names a jurisdiction of the set, so that the set is the same with one more of its kind.
bool RepeatsJurisdiction(const KwDataItem& value);

// The keyword applies everywhere, or in one of the return's jurisdictions.
bool KwInJurisdictionSet(int kwIndex);

}  // namespace kvw1z
