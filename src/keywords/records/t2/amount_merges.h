// The conversions that fold several of a corporation's records into one. Unless they say otherwise,
// they add whole dollars.
#pragma once

#include "keywords/records/reader/actions.h"

namespace kvw1z {

// A run of amounts that were held at three quarters becomes one whole amount of `newKw`, with the
// code as its companion unless that is 0.
Action MergeGrossedUp(int newKw, int code = 0);

// The later records of the keyword that have the same code are added to the current one.
void MergeEqualCodesOfInstance(KwRdr& reader);
// The run's records with either code become one with the new code.
Action MergeCodeInto(int oldCode, int newCode);
// The run's records with the current one's code become one of `kw`, cents included.
Action MoveTotalOfCodeTo(int kw);
// The total is rounded, and a total of 0 leaves nothing.
void ReplaceRunWithTotal(KwRdr& reader);

// The run becomes records of 27075. Codes 8 to 10 are column 1 of code 1, and 11 is that of code 5.
void MergeCodesOf26106(KwRdr& reader);
// Codes 714 and 716 are one now, as are 738 and 740: two neighbours of a pair share one instance.
void MergePairsOf26159(KwRdr& reader);

}  // namespace kvw1z
