// Made-up values of the shipped keywords: mostly such as their types call for, and sometimes not.
#pragma once

#include <string>

#include "keywords/records/reader/body.h"
#include "support/target.h"

namespace kvw1z::fuzz {

// Mostly a small one, as codes are; else one at the edge of what some integer holds.
std::string SomeNumber(Dice& dice);

// Mostly one that stands near the keyword of the place.
int SomeKeywordIndex(Dice& dice, const Place& place);

// One value or a whole row, with its control records, as a body would hold them.
Recs SomeValues(Dice& dice, const Place& place);

// Of that keyword, with any of the qualifiers.
std::string SomeSpecifier(Dice& dice, const Place& place, int kwNo);

// A request line for each value.
Lines AsEntries(Dice& dice, const Place& place, const Recs& values);

}  // namespace kvw1z::fuzz
