// Old programs kept some rows in tables of their own, and a record elsewhere referred to them by a
// number. Now such a row stands where that record stood. The first pass takes each row into a
// bucket whose tag is that number, and the second places it.
#pragma once

#include "keywords/records/t1/kw_rdr_t1.h"

namespace kvw1z {

// The name of a person, and the instance that goes behind it. These fill in the second pass.
inline constexpr int kPersonNameBucket = 9;
inline constexpr int kPersonBucket = 10;

// In the first pass, for a keyword that is not current.
void CollectMovedRows(KwRdrT1& reader);

// When the current record refers to rows, they take its place.
void PlaceMovedRows(KwRdrT1& reader);
// The current 13438 becomes a 13608, whose instance takes the row that its group refers to.
void PlaceRowBehind13608(KwRdrT1& reader);
// Before the current record: the rows without a number, then the person.
void PlaceUnclaimedRows(KwRdrT1& reader);

}  // namespace kvw1z
