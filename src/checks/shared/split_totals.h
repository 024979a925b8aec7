// Table rows in which a total is split into two shares.
#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The keywords of the three amounts.
struct SplitTotal {
  int total;
  int firstShare;
  int secondShare;
};

// Neither share exceeds the total, and when both are given they add up to it.
void CheckSharesOfTotal(Chk& chk, const Row& row, const SplitTotal& split);

// Without the second share, the row needs a first share that differs from the total.
void CheckLoneShare(Chk& chk, const Row& row, const SplitTotal& split);

}  // namespace kvw1z
