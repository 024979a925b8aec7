// Rules for the rows of 12002, which personal and trust returns keep alike.
#pragma once

#include <optional>

#include "checks/base/chk.h"

namespace kvw1z {

// From 1995, each percentage of 12302 has a companion, and links to details unless it stands alone.
void CheckPercents12302(Chk& chk, const Row& row);

// Code 4 of 12742 and code 11 of 12475 together need code 2 of 12474.
void CheckCode11Of12475(Chk& chk, const Row& row);

// No value of 14945 is repeated under 14946 values of the same text.
void CheckRepeats14945(Chk& chk, const Row& row);

// No two rows have the same name in this keyword, except that a row of kind 5 and one of kind 6
// must come as such a pair.
void CheckNamesakes(Chk& chk, int nameKw);

// A row whose percentages of 12302 come to 100 needs an amount: 13626 among the details of its
// name, or, when it has none, this keyword in the row.
void CheckFullRows12302(Chk& chk, std::optional<int> amountKwOfRow);

// No amount of 13428 with code 1 exceeds those with code 2 in its row.
void CheckAmounts13428(Chk& chk, ChkPostType type);

}  // namespace kvw1z
