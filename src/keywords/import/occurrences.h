// Finding, setting and removing single values on behalf of an update.
#pragma once

#include "keywords/import/value_format.h"
#include "keywords/store/value.h"

namespace kvw1z {

// A main-column value that a specifier with this code names. Code 0 names every one.
bool IsNamedBy(const KwDataItem& item, int code);
// The first main-column value with exactly this code; null when there is none.
const KwDataItem* FindBySpecifierCode(ValueList values, int code);

// The value in exactly that row, sub-row and column; null when there is none.
const KwDataItem* OccurrenceAt(const KwPos& pos);

// Where one more value of the keyword goes: after the others, or over the placeholder that the
// load has left for it.
int VacantRow(int kwIndex);
int VacantSubRow(int kwIndex, int row);

// Takes the place of any value at the position, and inherits its note and its linked instance.
const KwDataItem& KwSetOccurrence(KwPos pos, const ValueTexts& texts);

// The value's note goes with it, and so does the linked instance that it owns.
void RemoveOccurrence(const KwPos& pos);

}  // namespace kvw1z
