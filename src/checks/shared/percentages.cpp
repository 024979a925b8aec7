/*
 * Judges a percentage and returns the faults as flags, leaving it to the caller to post them.
 */
#include "checks/shared/percentages.h"

#include <cmath>

#include "checks/base/vocabulary.h"

namespace kvw1z {

PercentageFaults JudgePercentage(const Percentage& keywords) {
  constexpr double kPercentOfNoBase = 1000;
  const bool isEntered = KwExists(keywords.percent);
  if (!KwExists(keywords.base) || !KwExists(keywords.share)) return {.isMissing = !isEntered};
  const double base = KwAmount(keywords.base);
  // A share of 50 on a base of 200 gives 25. A base of 0 is never divided by: it gives 1000, which
  // sets exceedsBase.
  const double computed = base > 0 ? KwAmount(keywords.share) / base * 100 : kPercentOfNoBase;
  return {.exceedsBase = IsAbove(computed, 100.1),
          .disagrees = isEntered && IsAbove(std::abs(KwAmount(keywords.percent) - computed), 1)};
}

}  // namespace kvw1z
