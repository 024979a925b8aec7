// Addresses, names and dates that older programs wrote in another form.
#pragma once

#include "keywords/records/reader/actions.h"

namespace kvw1z {

// The unit number leaves the street for a record of that keyword, unless the address has one.
Action SplitOffUnit(int unitKw);
// The name of a country becomes its code, or the text of the code for "other".
void CodeCountryName(KwRdr& reader);

// "yyyy-mm-dd" becomes "dd-mm-yyyy".
void PutDayFirst(KwRdr& reader);
// A year becomes a date without day and month.
void MakeDateOfYear(KwRdr& reader);
// A date of 1994 in a table becomes one of 1995; outside a table it is dropped.
void MoveDateTo1995(KwRdr& reader);
// A date of the type that always lies in the tax year is moved there.
void MoveDateToTaxYear(KwRdr& reader);

// A text with the OEM code page's "e acute" is converted to ANSI, and goes to 15053.
void ConvertOemText(KwRdr& reader);
// A companion that does not begin with a date gets the pattern of one, and the record that keyword.
Action PutDateBeforeText(int kw);

}  // namespace kvw1z
