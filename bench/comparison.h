// Every benchmark here holds a figure against its floor or base, and reports the counters "work",
// "base" and "bar": the bar is met when work / base is at most that. Its label is their unit.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace kvw1z::bench {

// The microseconds that a call of `action` takes, on average.
template <typename Action>
double Time(int calls, Action action) {
  const auto start = std::chrono::steady_clock::now();
  for (int call = 0; call < calls; ++call) action();
  const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
  return taken.count() / calls;
}

// Prepares what it needs, and gives the Time of the rest.
using Trial = std::function<double()>;

// Each iteration runs both trials, so that whatever else loads the machine slows them alike. Their
// medians are reported.
void Compare(benchmark::State& state, double bar, const Trial& work, const Trial& base);

void Report(benchmark::State& state, double bar, double work, double base, const char* unit);

}  // namespace kvw1z::bench
