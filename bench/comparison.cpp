/*
 * Runs the two trials in turn, reduces each side to its median, and hands the figures to the
 * reporter as named counters.
 */
#include "comparison.h"

#include <algorithm>
#include <vector>

namespace kvw1z::bench {
namespace {

// Sorts its own copy, which must not be empty. An even count gives the upper middle: 3 of {1, 2,
// 3, 4}.
double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace

void Compare(benchmark::State& state, double bar, const Trial& work, const Trial& base) {
  std::vector<double> workTimes;
  std::vector<double> baseTimes;
  while (state.KeepRunning()) {
    workTimes.push_back(work());
    baseTimes.push_back(base());
  }
  Report(state, bar, Median(workTimes), Median(baseTimes), "us");
}

void Report(benchmark::State& state, double bar, double work, double base, const char* unit) {
  state.counters["work"] = work;
  state.counters["base"] = base;
  state.counters["bar"] = bar;
  state.SetLabel(unit);
}

}  // namespace kvw1z::bench
