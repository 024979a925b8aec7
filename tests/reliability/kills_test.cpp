// A signal ends a process wherever it stands, and not only between two file operations.
#include <gmock/gmock.h>
#include <sys/mman.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/os/numbers.h"
#include "support/child_process.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

constexpr int kKills = 25;
constexpr int kFirstSin = 100'000'000;

class Kills : public testing::Test {
 protected:
  ~Kills() override { munmap(saved_, sizeof *saved_); }

  // The SIN makes each update write to the database as well.
  Reply UpdateTo(int step) const {
    return Update(client_,
                  Kw("1002", std::to_string(step)) + Kw("SIN", std::to_string(kFirstSin + step)));
  }

  int UpdateUntilKilled() const {
    while (UpdateTo(*saved_ + 1) == Reply()) ++*saved_;
    return 1;
  }

  // After one update, and that many parts in kKills of the time that it took.
  void KillAnUpdater(int parts) const {
    const int before = *saved_;
    const auto start = std::chrono::steady_clock::now();
    const ChildProcess child([&] { return UpdateUntilKilled(); });
    while (*saved_ == before && child.IsRunning())
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * parts / kKills);
    child.Kill();
    ASSERT_EQ(child.Wait(), -1) << "an update failed";
  }

  TestSession session_{RT_T1, 2024};
  const Client client_ = CreateClient();
  // The last step that returned 0, in memory that the children share.
  std::atomic<int>* const saved_ =
      new (mmap(nullptr, sizeof *saved_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          std::atomic<int>(0);
};

TEST_F(Kills, EveryUpdateThatReturnedIsThereAndTheOthersGoOn) {
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    KillAnUpdater(kill);
    const int saved = *saved_;
    const int stored = ToInt(TextOf(client_, "1002"));
    EXPECT_THAT(stored, testing::AnyOf(saved, saved + 1));
    Store(client_, "");
    for (const int step : {saved - 1, saved, saved + 1})
      EXPECT_EQ(ClientsWithSin(kFirstSin + step), step == stored ? "1" : "") << step;
  }
}

}  // namespace
}  // namespace kvw1z::host
