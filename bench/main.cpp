// Runs the benchmarks and prints each ratio beside its bar; fails when a bar is missed. Run it in
// the folder of the system files. The data folders are made in TMPDIR.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

namespace {

class RatioTable : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override {
    std::printf("%-28s %13s %13s %7s %8s\n", "", "work", "floor or base", "ratio", "at most");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) PrintRow(run);
  }

  bool AllMet() const { return allMet_; }

 private:
  void PrintRow(const Run& run) {
    const double work = run.counters.at("work");
    const double base = run.counters.at("base");
    const double bar = run.counters.at("bar");
    const char* unit = run.report_label.c_str();
    const bool met = work <= bar * base;
    std::printf("%-28s %10.1f %s %10.1f %s %7.2f %8.2f%s\n", run.run_name.function_name.c_str(),
                work, unit, base, unit, work / base, bar, met ? "" : "  MISSED");
    std::fflush(stdout);
    allMet_ &= met;
  }

  bool allMet_ = true;
};

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  RatioTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  return table.AllMet() ? 0 : 1;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 2;
}
