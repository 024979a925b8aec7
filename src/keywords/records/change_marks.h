#pragma once

namespace kvw1z {

// Notes in the client context which kind of keyword an update is changing; the save derives from
// it which status bits and calculation results are stale.
void MarkKeywordChanged(int kwIndex);

// The update has changed a keyword on which the calculation depends.
bool CalcResultsAreStale();

}  // namespace kvw1z
