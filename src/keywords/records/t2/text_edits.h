// The conversions of a corporation's records that go by the record's own text.
#pragma once

#include <cstddef>

#include "keywords/records/reader/actions.h"

namespace kvw1z {

Action IfNoCompanion(Action action);
// By the length of the whole text, and by that up to the companion.
Action IfShorter(size_t limit, Action action);
Action IfValueIsShorter(size_t limit, Action action);

// Nine valid digits get what they lack of "RC" and an account number, which is 0001 unless given.
void CompleteBusinessNumber(KwRdr& reader);
void MoveBusinessNumberTo29074(KwRdr& reader);

// Codes 15 to 17 have become 7. The marks of the value stay.
void Recode20080(KwRdr& reader);
// The former codes 4, 5, 7 and 9 are now told from the new ones by 27036.
void Recode20530(KwRdr& reader);
// The code depends on whether the return has Quebec.
void Code20140(KwRdr& reader);

void InsertCompanion1(KwRdr& reader);
void EndBehindCodeOtherThan1(KwRdr& reader);
void WriteWithCents(KwRdr& reader);

// Column n of the record becomes a record with code n + 1. The main value takes the first of the
// return's jurisdictions 2, 9 and 12 that no column has taken, and is dropped when there is none.
void TurnColumnsIntoCodes(KwRdr& reader);

void RenumberByCompanion23440(KwRdr& reader);
void MoveAmountTo27691(KwRdr& reader);
void MoveCompanionTo27826(KwRdr& reader);
// It stays as well in a return with jurisdiction 6 or 8.
void MoveOrCopyTo27722(KwRdr& reader);
// The second of two words goes to 27441; of more, only the first is kept.
void SplitWordsOf27264(KwRdr& reader);

// A code that the list lacks is dropped only when the list is complete.
void DropUnlistedValue(KwRdr& reader);
void DropUnlistedGifiLine(KwRdr& reader);

}  // namespace kvw1z
