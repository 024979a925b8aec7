// Amounts by year that have gone to another table. The first pass collects them, since the row
// that takes them may stand anywhere in the body.
#pragma once

#include "keywords/records/t1/kw_rdr_t1.h"

namespace kvw1z {

void CollectAmount14453(KwRdrT1& reader);
void AddToSum14453(KwRdrT1& reader);
// The sum uses up the amounts, the oldest first. What remains makes a row at the end of the body,
// unless the body has a 14592 already.
void CarryRestOf14453(KwRdrT1& reader);

void CollectAmount14567(KwRdrT1& reader);
// The 14567 behind the current record become 15246 from 2001 on. The older ones leave this row for
// one of 14143, which is made when the body has none with code 8.
void Divide14567ByYear(KwRdrT1& reader);
// The collected amounts follow the current record, once.
void PlaceAmounts14567(KwRdrT1& reader);

}  // namespace kvw1z
