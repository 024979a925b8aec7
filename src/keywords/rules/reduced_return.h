// The reduced-return mode of T2 returns.
#pragma once

namespace kvw1z {

// One of the two keywords that make a return a reduced one has a value, whatever the year.
bool AsksForReducedReturn();

// A T2 return of 2009 or later that needs only some of the keywords.
bool IsReducedReturn();

// The keyword stays in play in a reduced return. Unless `strict`, so do the keywords after the head
// of a table group that is not in play.
bool IsReducedModeKeyword(int kwIndex, bool strict);

}  // namespace kvw1z
