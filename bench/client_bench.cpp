// Updating and reading one client.
#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "comparison.h"
#include "office.h"
#include "requests.h"

namespace kvw1z::bench {
namespace {

// The floor for an update: a crash leaves either the old file or the new one whole. The draft lies
// in the same folder, as a rename cannot cross file systems.
void ReplaceDurably(const std::string& folder, std::string_view bytes) {
  const std::string draft = folder + "/floor.new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  // The && keeps the order: the rename must wait until the bytes are on the disk. It also frees
  // the draft's name, which O_EXCL needs in the next call.
  Require(write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0 &&
              close(file) == 0 && std::rename(draft.c_str(), (folder + "/floor").c_str()) == 0,
          "replace a file");
  // The rename changed the folder, so the folder needs a sync of its own.
  const int names = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  Require(fsync(names) == 0 && close(names) == 0, "sync a folder");
}

// With no handlers: expat does nothing with what it reads.
void Parse(std::string_view xml) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  Require(XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK,
          "parse the response");
  XML_ParserFree(parser);
}

Client CreateTypicalClient() {
  Client client = CreateClient();
  Update(client, TypicalClient(SinOf(1)));
  return client;
}

void UpdateTenValues(benchmark::State& state) {
  const Office office;
  const Client client = CreateTypicalClient();
  const std::string folder = office.Folder().Path("T1/2024");
  const std::string bytes = office.Folder().Read(client.familyPath);
  const std::string requests[] = {TenValues(1), TenValues(2)};
  // Runs on across trials, so that each update changes values: the first sends an income of
  // 52002.00, the next 52001.00.
  int round = 0;
  Compare(
      state, 1.5, [&] { return Time(10, [&] { Update(client, requests[++round % 2]); }); },
      [&] { return Time(10, [&] { ReplaceDurably(folder, bytes); }); });
  // Had the updates added rows, 2000 of them would have swollen the file.
  Require(office.Folder().Read(client.familyPath).size() < bytes.size() * 1.1,
          "find the rows again");
}
BENCHMARK(UpdateTenValues)->Iterations(200);

void ReadEverything(benchmark::State& state) {
  const Office office;
  const Client client = CreateTypicalClient();
  // A copy, because each timed ReadAll overwrites the buffer it returns.
  const std::string response = ReadAll(client);
  Require(CountOf(response, "<KW ") >= 100, "store the typical client");
  Compare(
      state, 4, [&] { return Time(20, [&] { ReadAll(client); }); },
      [&] { return Time(20, [&] { Parse(response); }); });
}
BENCHMARK(ReadEverything)->Iterations(200);

// With `sentBefore`, the same payers are stored first at 100.00 and the timed request changes
// them; otherwise the first request is empty and the slips are new. Of 2000 entries, 400 rows must
// then hold 101.00 and none 100.00.
double TimeSlips(int returnType, int entries, bool sentBefore) {
  const Client client = CreateClient();
  Update(client, Slips(returnType, sentBefore ? entries : 0, 0));
  const std::string request = Slips(returnType, entries, 1);
  const double time = Time(1, [&] { Update(client, request); });
  Require(CountOf(ReadAll(client), ">101.00<") == entries / kSlipEntries &&
              CountOf(ReadAll(client), ">100.00<") == 0,
          "put every slip in its row");
  return time;
}

// Ten times the entries may take ten times as long: the bar is missed when an entry costs more
// among many.
void CompareSlips(benchmark::State& state, int returnType, bool sentBefore) {
  const Office office(returnType);
  Compare(
      state, 10, [&] { return TimeSlips(returnType, 2000, sentBefore); },
      [&] { return TimeSlips(returnType, 200, sentBefore); });
}

void Add2000Entries(benchmark::State& state, int returnType) {
  CompareSlips(state, returnType, false);
}
BENCHMARK_CAPTURE(Add2000Entries, T1, KVW1Z_RT_T1)->Iterations(50);
BENCHMARK_CAPTURE(Add2000Entries, T2, KVW1Z_RT_T2)->Iterations(50);
BENCHMARK_CAPTURE(Add2000Entries, T3, KVW1Z_RT_T3)->Iterations(50);
BENCHMARK_CAPTURE(Add2000Entries, T5013, KVW1Z_RT_T5013)->Iterations(50);

void Change2000Entries(benchmark::State& state, int returnType) {
  CompareSlips(state, returnType, true);
}
BENCHMARK_CAPTURE(Change2000Entries, T1, KVW1Z_RT_T1)->Iterations(50);
BENCHMARK_CAPTURE(Change2000Entries, T2, KVW1Z_RT_T2)->Iterations(50);
BENCHMARK_CAPTURE(Change2000Entries, T3, KVW1Z_RT_T3)->Iterations(50);
BENCHMARK_CAPTURE(Change2000Entries, T5013, KVW1Z_RT_T5013)->Iterations(50);

}  // namespace
}  // namespace kvw1z::bench
