// The conversions that give a corporation's tables new rows.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

void Replace27024WithRow(KwRdr& reader);
void Move27588ToOwnRow(KwRdr& reader);
// Unless a row of code 2 follows, one is put behind the last row of code 1.
void SupplySecondRowOf28434(KwRdr& reader);

// The amounts of 26609 go to rows of the codes 2 and 3. In each row, they stand under a 28822.
void SplitRowOf26596(KwRdr& reader);
// The 28825 of codes 3 and 4 leave the instance of the current 28822, and each makes one of 26608.
// The 28822 goes when it has nothing else.
void MoveAmountsTo26608(KwRdr& reader);

}  // namespace kvw1z
