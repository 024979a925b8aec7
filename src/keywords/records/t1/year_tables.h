// Old tables had a row for each code and year. Their amounts gather in buckets, of which each
// becomes the one row of its code, with the year as the companion of each amount.
#pragma once

#include "keywords/records/t1/kw_rdr_t1.h"

namespace kvw1z {

// Each copies the amounts of the row whose head is the current record.
void RerouteRowOf12021(KwRdrT1& reader);
void RerouteRowOf12033(KwRdrT1& reader);
void RerouteRowOf12221(KwRdrT1& reader);

// The head chooses the bucket and the year for the 12061 of its row.
void ChooseBucketBy12058(KwRdrT1& reader);
void Reroute12061(KwRdrT1& reader);

// The rows of the codes 1, 2, 5 and 6 become amounts in one row of code 8.
void RerouteRowOf14143(KwRdrT1& reader);

// The current amount and its columns 1 and 6 each go to another row of 14590.
void RerouteColumnsTo14590(KwRdrT1& reader);

}  // namespace kvw1z
