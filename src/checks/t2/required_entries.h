// What the linked entries of a corporation's tables must hold.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The code of 28402 says which entry of its row has to be complete.
void RequireEntries28402(Chk& chk);

// An entry of 27422 holds 27423, 23090 or 27417.
void RequireEntries27422(Chk& chk);

// The code of 21603 decides what each entry of 29649 in its row must hold.
void RequireEntries29649(Chk& chk);

// The codes of 29110 and of 29111 in an entry of 29099, and those of 29120 in a row of 21603, are
// 1, 2, 3 and so on, in any order. Each gap or repeat is reported.
void CheckCodeSequences(Chk& chk);

}  // namespace kvw1z
