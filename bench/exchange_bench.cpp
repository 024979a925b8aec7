// Exporting and importing family files.
#include <unistd.h>

#include "comparison.h"
#include "office.h"
#include "requests.h"

namespace kvw1z::bench {
namespace {

class Sender : public Office {
 public:
  // The clients are exported once here, untimed, so that every TimeImport reads the same files.
  explicit Sender(int families) {
    for (int client = 1; client <= families; ++client)
      Update(CreateClient(), TypicalClient(SinOf(client)));
    ExportAllFamilies(exported_);
  }

  // Opens its own session again, which the other sender or a receiver may have taken. The new
  // folder holds no files of an earlier export.
  double TimeExport() const {
    const TempFolder to;
    Open();
    return TimeOnQuietDisk([&] { ExportAllFamilies(to); });
  }

  // Making the receiver opens the session on an empty office, so no import meets families that are
  // already there.
  double TimeImport() const {
    const Office receiver;
    return TimeOnQuietDisk([&] { ImportAllFamilies(exported_); });
  }

 private:
  // The files that the trial before removed are not this one's cost.
  static double TimeOnQuietDisk(const std::function<void()>& exchange) {
    sync();
    return Time(1, exchange);
  }

  TempFolder exported_;
};

// Ten times the families may take 11 times as long: a tenth more than in proportion.
void CompareSenders(benchmark::State& state, double (Sender::*trial)() const) {
  const Sender large(1000);
  const Sender small(100);
  Compare(state, 11, std::bind_front(trial, &large), std::bind_front(trial, &small));
}

void Export1000Families(benchmark::State& state) { CompareSenders(state, &Sender::TimeExport); }
BENCHMARK(Export1000Families)->Iterations(15);

void Import1000Families(benchmark::State& state) { CompareSenders(state, &Sender::TimeImport); }
BENCHMARK(Import1000Families)->Iterations(15);

}  // namespace
}  // namespace kvw1z::bench
