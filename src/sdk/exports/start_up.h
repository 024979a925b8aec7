// Making and freeing the tables of a session.
#pragma once

namespace kvw1z {

// Loads the system files of the session's return type and tax year from the current folder, in
// place of any tables that are loaded. A failure is written to the event log, and leaves no table.
bool InitSession();
void CloseSession();

// The nearest year that has a keyword file in the current folder; 0 when none has.
int FindProgramYear(int taxYear, int returnType);

}  // namespace kvw1z
