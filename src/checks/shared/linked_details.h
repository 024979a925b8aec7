// Rules for the details that 13572, 13607 and 13768 link to, in personal and trust returns.
#pragma once

#include <span>

#include "checks/base/vocabulary.h"

namespace kvw1z {

// Where the two return types differ.
struct DetailRules {
  // Under code 45 an instance has at most one of these amounts, and none of 13575 beside it. Each
  // has its own message for the latter.
  std::span<const Field> soleAmounts;
  // Under codes 57, 58 and 74, an amount of 13576 in any instance rules out 16555.
  bool any13576Counts = false;
};

// The first value of 13579 whose row lacks 13759, unless code 49 or 51 excuses that row.
const KwDataItem* FindRowMissingIn13759();

// The code of each value chooses the rules for its instance.
void CheckDetailsOf13572(Chk& chk, const DetailRules& rules);
void CheckDetailsOf13607(Chk& chk, const DetailRules& rules);

// No date of 13427 lies after 1971.
void CheckDetailsOf13768(Chk& chk);

}  // namespace kvw1z
