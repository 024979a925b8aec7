// The resident memory of the whole process, with its libraries and the benchmark's own data.
#include <malloc.h>

#include <fstream>

#include "comparison.h"
#include "crowd.h"
#include "requests.h"

namespace kvw1z::bench {
namespace {

// Earlier benchmarks count only with what they still hold.
void ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) continue;
  double kilobytes = 0;
  Require(static_cast<bool>(status >> kilobytes), "read the peak memory");
  return kilobytes / 1024;
}

// The searches run through every page of the SIN index.
void MemoryAmongMillion(benchmark::State& state) {
  Crowd& crowd = MillionClients();
  ResetPeak();
  while (state.KeepRunning()) {
    crowd.Open();
    for (int client = 1; client <= kMillion; client += 10) FindBySin(SinOf(client));
    for (int round = 0; round < 200; ++round) {
      const Client client = CreateClient();
      Update(client, TypicalClient(SinOf(std::stoi(client.number))));
      ReadAll(client);
      crowd.UpdateNext();
    }
  }
  Report(state, 1, PeakMegabytes(), 32, "MB");
}
BENCHMARK(MemoryAmongMillion)->Iterations(1);

// Against the peak of the first thousand. Two bytes lost in each update would miss the bar.
void MemoryOver100000Updates(benchmark::State& state) {
  Crowd& crowd = ThousandClients();
  crowd.Open();
  ResetPeak();
  double early = 0;
  while (state.KeepRunning()) {
    crowd.UpdateNext();
    if (state.iterations() == 1000) early = PeakMegabytes();
  }
  Report(state, 1.01, PeakMegabytes(), early, "MB");
}
BENCHMARK(MemoryOver100000Updates)->Iterations(100'000);

}  // namespace
}  // namespace kvw1z::bench
