// Changes an input line by line, so that most of what comes out still gets past the parsers.
#pragma once

#include "support/target.h"

namespace kvw1z::fuzz {

void Mutate(Dice& dice, Input& input);

// Puts a run of the donor's lines somewhere among `lines`.
void Graft(Dice& dice, Lines& lines, const Lines& donor);

}  // namespace kvw1z::fuzz
