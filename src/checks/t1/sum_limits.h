// Sums of coded amounts that must stay within other sums of their row.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// Those amounts of a keyword that have one of the codes.
struct CodedAmounts {
  int kw;
  Codes codes = kAnyCode;
};

// Posts at each of `amounts` that, with those after it, exceeds `limit`. When the amounts are in no
// table group, both sums cover the whole return.
void CheckSumNotAbove(Chk& chk, const CodedAmounts& amounts, const CodedAmounts& limit,
                      int message);

// Two groups of one keyword's amounts, by the number in their companion.
struct CodeGroups {
  int kw;
  Codes whole;
  Codes portions;
};

// Posts at the first portion of each row whose portions exceed their whole.
void CheckCodeGroupSums(Chk& chk, const CodeGroups& groups, int message);

}  // namespace kvw1z
