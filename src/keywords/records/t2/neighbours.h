// The conversions of a corporation's records that go by, or change, other records of the same row.
#pragma once

#include "keywords/records/reader/actions.h"

namespace kvw1z {

// By the value of the group's first record.
Action IfGroupBeginsWith(int value, Action action);
// MapCompanion, for the walk's records of that keyword.
Action MapCompanionsAhead(WalkFrom walk, int kw, NumberMap map);

// The value gives way to that of a 20551 among the next six records, or else to 100.00.
void TakePercentageFrom20551(KwRdr& reader);
// Code 3 has become 7, and what follows the code stays.
void Recode20790From3(KwRdr& reader);
// Each 21930 of the instance becomes a 27841, with value and companion the other way round.
void SwapWordsOf21930(KwRdr& reader);
void RenumberInRowOf26070(KwRdr& reader);
// The group's first value counts the years back; the rate was 75 percent before 2000.
void AppendRateBefore2000(KwRdr& reader);
void Recode26151By26155(KwRdr& reader);
void Code26255By26231(KwRdr& reader);
void Recode27320InRowOf14(KwRdr& reader);
// The first of the row's keywords that belongs to one kind decides; without any, the row is
// dropped.
void InferKindOf26896Row(KwRdr& reader);

// A row that has no 27237, before or behind it, gets one. Both go behind the columns, which would
// else become theirs.
void Supply27237(KwRdr& reader);
void Supply27735(KwRdr& reader);
// Quebec's amount, which was column 1 where it differed, gets a keyword of its own.
void Derive27893(KwRdr& reader);
void DeleteNearby27641(KwRdr& reader);

}  // namespace kvw1z
