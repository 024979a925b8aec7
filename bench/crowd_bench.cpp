// What the number of clients in a data folder costs.
#include <random>

#include "comparison.h"
#include "crowd.h"
#include "requests.h"

namespace kvw1z::bench {
namespace {

void FindAmongMillion(benchmark::State& state) {
  MillionClients().Open();
  const Statement query(MillionClients(), "SELECT client FROM clients WHERE sin = ?");
  // Not seeded, so every run draws the same sequence. Both trials draw from it, and the numbers 1
  // to 1,000,000 all have a row.
  std::minstd_rand random;
  const auto anySin = [&] { return SinOf(static_cast<int>(1 + random() % kMillion)); };
  const auto find = [&] { Require(!FindBySin(anySin()).empty(), "find a client"); };
  const auto select = [&] {
    // The statement takes a new value only after the reset below, which also ends its read of the
    // database.
    sqlite3_bind_int(query.Get(), 1, anySin());
    while (sqlite3_step(query.Get()) == SQLITE_ROW) sqlite3_column_int(query.Get(), 0);
    sqlite3_reset(query.Get());
  };
  Compare(
      state, 2, [&] { return Time(500, find); }, [&] { return Time(500, select); });
}
BENCHMARK(FindAmongMillion)->Iterations(200);

// The first call of a session also starts the database's log.
void CompareCrowds(benchmark::State& state, void (*action)(Crowd&)) {
  // A trial outlives this call: it copies `action`, but refers to the crowd, which is static. It
  // opens its crowd each time, as the other trial has taken the session.
  const auto trialIn = [=](Crowd& crowd) {
    return [=, &crowd] {
      crowd.Open();
      action(crowd);
      return Time(10, [&] { action(crowd); });
    };
  };
  // A thousand times the clients may cost 30% more.
  Compare(state, 1.3, trialIn(MillionClients()), trialIn(ThousandClients()));
}

void UpdateAmongMillion(benchmark::State& state) {
  CompareCrowds(state, [](Crowd& crowd) { crowd.UpdateNext(); });
}
BENCHMARK(UpdateAmongMillion)->Iterations(100);

void CreateAmongMillion(benchmark::State& state) {
  CompareCrowds(state, [](Crowd&) { CreateClient(); });
}
BENCHMARK(CreateAmongMillion)->Iterations(50);

}  // namespace
}  // namespace kvw1z::bench
