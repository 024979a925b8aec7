// The rules of current keywords that read or change the records behind the current one.
#pragma once

#include "keywords/records/reader/actions.h"
#include "keywords/records/t1/kw_rdr_t1.h"

namespace kvw1z {

// Under code 1 of 7004, the codes 1 and 3 of 14530 become 8 with a 14611 for each of their years.
// An instance behind 14520 gets the 14552 that owns it now.
void CompleteRowOf7004(KwRdr& reader);

// What 12078 has above 12930 becomes 14243 when it, or the same in column 1, reaches 1200.
void Derive14243(KwRdr& reader);
// Column 1 of 12075 becomes 15947. Under code 1 of 14570 the amount stands for a missing column.
void Derive15947(KwRdr& reader);
// Column 1 of 13979 becomes 14910, and the amount stands for a missing column.
void Derive14910(KwRdr& reader);
// The run of 14032 gets its total as 14902. An amount with columns counts by them, and they go.
void Derive14902(KwRdr& reader);

// The amounts of the run that have one of these codes become one, with the new code.
Action SumRunAs(int code, const Codes& oldCodes);

// When the body has just one slip of type 37, it takes over the row of the first 15739.
void AbsorbRowOf15739(KwRdr& reader);
// The rows that follow are joined to the current one, without their head and their details.
void JoinRowsOf14150(KwRdr& reader);
// Only the first two rows of 14170 keep their details, and one of them that has none goes.
void LimitRowsOf14170(KwRdrT1& reader);
// The later records of the current keyword are cut out of the rows of 14170.
void RemoveRepeatsIn14170(KwRdr& reader);

}  // namespace kvw1z
