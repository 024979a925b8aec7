// Several processes on one data folder.
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "host/import_fixture.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/file_lock.h"
#include "support/child_process.h"

namespace kvw1z::host {
namespace {

using testing::Each;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int kProcesses = 4;
constexpr int kRounds = 8;

class Processes : public Import {
 protected:
  // Half of them open a session of their own; the others go on with the one that they inherit.
  // Gives their exit codes.
  std::vector<int> AtOnce(const std::function<int(int process)>& work) {
    // Holds the children back until all of them are started, so that their work overlaps.
    std::optional<FileLock> gate = Gate();
    std::vector<ChildProcess> children;
    for (int process = 0; process < kProcesses; ++process)
      children.emplace_back([&] {
        if (process % 2 == 0) Initialise();
        // Waits for the parent to let go, then drops the lock at once so that the next child can
        // pass.
        Gate();
        return work(process);
      });
    gate.reset();
    std::vector<int> exitCodes;
    for (const ChildProcess& child : children) exitCodes.push_back(child.Wait());
    return exitCodes;
  }

  // Each process takes its steps, and each step has a number of its own.
  void StepsAtOnce(const std::function<void(int process, int step)>& step) {
    const auto steps = [&](int process) {
      // Process 2 in round 3 takes step 2 * 8 + 3 = 19, so no two processes share a step.
      for (int round = 0; round < kRounds; ++round) step(process, process * kRounds + round);
      // A failed expectation in a child is unknown to the parent, which learns of it through the
      // exit code.
      return HasFailure() ? 1 : 0;
    };
    EXPECT_THAT(AtOnce(steps), Each(0));
  }

  void Initialise() const {
    const KVW1Z_Init_t init{Data().Path().c_str(), RT_T1, 2024};
    KVW1Z_init(&init);
  }

  // The gate is held for as long as the caller keeps the result.
  std::optional<FileLock> Gate() const { return FileLock::Acquire(in_.Path("gate")); }
  const TempFolder& Data() const { return session_->DataFolder(); }
};

TEST_F(Processes, UpdatesOfOneClientAndOfTheirSpouseLoseNoValue) {
  const Client head = CreateClient();
  const Client members[] = {head, AddMember(head, KVW1Z_ROLE_SPS)};
  // Steps 0 to 15, of processes 0 and 1, go to the head, and 16 to 31 to the spouse. Each member
  // is thus written by one process with a session of its own and one with the inherited session.
  const auto memberOf = [](int step) { return step / kRounds / 2; };
  StepsAtOnce([&](int, int step) {
    Store(members[memberOf(step)], Insert("12212", std::to_string(step)));
  });

  std::vector<std::string> sent[2];
  for (int step = 0; step < kProcesses * kRounds; ++step)
    sent[memberOf(step)].push_back(std::to_string(step));
  for (const int member : {0, 1})
    EXPECT_THAT(TextsOf(members[member], "12212"), UnorderedElementsAreArray(sent[member]));
}

TEST_F(Processes, AReaderNeverSeesHalfAnUpdate) {
  const Client client = CreateClient();
  Store(client, Kw("1002", "first") + Kw("LASTNAME", "first"));
  StepsAtOnce([&](int process, int step) {
    const std::string text = std::to_string(step);
    // Both texts go out in one update, so whoever reads must find them equal. Processes 0 and 1
    // write and read, the other two only read.
    if (process < 2) Store(client, Kw("1002", text) + Kw("LASTNAME", text));
    // A multiset, because a set would merge the two equal texts and hide that one is absent.
    std::multiset<std::string> texts;
    for (const Value& value : ValuesOf(client))
      if (value.kwNo == 1002 || value.kwNo == 102) texts.insert(value.text);
    EXPECT_THAT(texts, testing::ElementsAre(*texts.begin(), *texts.begin()));
  });
}

TEST_F(Processes, CreationsShareNoClientNumber) {
  const Client head = CreateClient();
  StepsAtOnce([&](int, int step) {
    const Client client = step % 2 == 0 ? CreateClient() : AddMember(head, KVW1Z_ROLE_DEP_HH);
    // The parent cannot see the child's memory, so each number goes to a file named after its
    // step.
    in_.Write(std::to_string(step), client.number);
  });
  std::set<std::string> numbers = {head.number, CreateClient().number};
  for (int step = 0; step < kProcesses * kRounds; ++step)
    numbers.insert(in_.Read(std::to_string(step)));
  // The 32 steps, the first head and a client made at the end give 34 numbers; a shared one would
  // make the set smaller.
  EXPECT_THAT(numbers, SizeIs(kProcesses * kRounds + 2));
}

TEST_F(Processes, AttachmentsShareNoName) {
  const Client client = CreateClient();
  constexpr const char* kLetters[kProcesses] = {"YQ==", "Yg==", "Yw==", "ZA=="};
  StepsAtOnce([&](int process, int) {
    Store(client, "", Attachment("a.pdf", "15048", kLetters[process]));
  });

  std::multiset<std::string> contents;
  const std::vector<std::string> names = TextsOf(client, "15048");
  // Each name is read once. If two processes had got the same name, one content would be lost and
  // the count of its letter would fall below kRounds.
  for (const std::string& name : std::set(names.begin(), names.end()))
    contents.insert(Data().Read("T1/2024/Attachments/" + name));
  for (const char* letter : {"a", "b", "c", "d"})
    EXPECT_EQ(contents.count(letter), kRounds) << letter;
}

TEST_F(Processes, OneAloneAddsAFamilyWithoutDuplicates) {
  Put("x1.p24", YearFile({{1, ROLE_HH, 101}}));
  const auto import = [&](int) {
    Run({.mode = "addNoDup"});
    return result_ == KVW1Z_S_OK ? 1 : 0;
  };
  // Here 1 stands for success: one import adds the family, and the other three must be refused.
  EXPECT_THAT(AtOnce(import), UnorderedElementsAre(1, 0, 0, 0));
  EXPECT_EQ(ClientsWithSin(101), "1");
}

// The last process to close the database removes its log, which the child must not go on writing.
TEST_F(Processes, AChildGoesOnWithTheSessionAfterItsParentHasLetGo) {
  CreateClient();
  // Taken before the child starts, so the order is fixed: the parent closes, opens again and takes
  // 2, then the child takes 3 on the inherited session, and the parent sees that by getting 4.
  std::optional<FileLock> gate = Gate();
  const ChildProcess child([&] {
    Gate();
    return ToInt(CreateClient().number);
  });
  CloseClientDatabase();
  Initialise();
  EXPECT_EQ(CreateClient().number, "2");
  gate.reset();
  EXPECT_EQ(child.Wait(), 3);
  EXPECT_EQ(CreateClient().number, "4");
}

}  // namespace
}  // namespace kvw1z::host
