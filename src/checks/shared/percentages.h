// A percentage that may be entered, or computed from a share and its base, or both.
#pragma once

namespace kvw1z {

// The keywords, of which only the first values count.
struct Percentage {
  int base;
  int share;
  int percent;
};

struct PercentageFaults {
  bool isMissing = false;    // neither entered nor computable
  bool exceedsBase = false;  // the share is above 100.1%, or the base is not positive
  bool disagrees = false;    // the entered one is more than a point from the computed one
};

PercentageFaults JudgePercentage(const Percentage& keywords);

}  // namespace kvw1z
