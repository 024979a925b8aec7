// The conversions of the statements of 12002, which T1 and T3 returns share. The two came by them
// in different versions, so each reader's table has its own guards.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// In a row whose 12002 is 7, the current 12004 becomes a linked 17067, and a 12727 a linked 17071.
void MoveDetailToLinkedGroup(KwRdr& reader);

// The values of 13572 whose instance has 16081 where it had 13584.
inline constexpr Codes kCodesWith16081 = {Between(19, 21), 24, 27, 29, 34, 36};
void Renumber13584Ahead(KwRdr& reader);

// The current record's text gives way to the kind that the contents of its instance imply.
void ReplaceTextWithKind(KwRdr& reader);
// The same, and the text lives on as the instance's 14840.
void SplitKindAndText(KwRdr& reader);

// The address leaves the instance of the current 13635 for a linked group behind it, in which 16420
// says whether there is one.
void MoveAddressToLinkedGroup(KwRdr& reader);

}  // namespace kvw1z
