/*
 * Gives the T1 reader tests ready-made control records, so that their record lists read like a
 * stored body.
 */
#pragma once

#include "keywords/records/reader/groups.h"
#include "support/conversion_fixture.h"

namespace kvw1z {

inline const Rec kRow = {kCtlGroupStart, "1"};
inline const Rec kRowEnd = {kCtlGroupEnd, ""};
inline const Rec kOpen = {kCtlLinkedStart, ""};
inline const Rec kClose = {kCtlLinkedEnd, ""};

inline Recs Row(Recs recs) { return TableGroup("1", std::move(recs)); }

}  // namespace kvw1z
