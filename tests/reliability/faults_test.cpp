// Each file operation of a call, those of the database included, fails in turn or ends the process.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/kvwflat/kv_db.h"
#include "platform/os/file_lock.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "reliability/scenarios.h"
#include "support/child_process.h"
#include "support/file_faults.h"

namespace kvw1z::host {
namespace {

namespace fs = std::filesystem;
using testing::AnyOfArray;
using testing::Each;
using testing::Not;
using testing::StartsWith;

// kCrashed equals the exit code of a crash, so that CallInChild can cast a child's exit code
// straight to an Outcome.
enum Outcome { kDone, kDoneInPart, kFailed, kCrashed = FileFault::kCrashExitCode };

Outcome OutcomeOf(const Reply& reply) {
  return reply.result != KVW1Z_S_OK ? kFailed : reply.errors.empty() ? kDone : kDoneInPart;
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// Runs one scenario under one kind of fault. The family is prepared once and copied to start_, and
// each attempt begins from that copy.
class Faults : public testing::TestWithParam<std::tuple<Scenario, FaultKind>> {
 protected:
  Faults() {
    ExposeDatabasesToFaults();
    scenario_.prepare(session_);
    CloseClientDatabase();
    fs::copy(data_.Path(), start_.Path(), fs::copy_options::recursive);
    // Puts the temporary files of the calls where CheckNoFileIsLeft can list them. StartOver makes
    // the folder, which start_ does not have.
    setenv("TMPDIR", data_.Path("temp").c_str(), 1);
  }
  // The variable belongs to the whole process, and the next fixture would otherwise read a folder
  // that is gone.
  ~Faults() override { setenv("TMPDIR", systemTemp_.c_str(), 1); }

  // As an initialisation would, but without the time that reading the dictionary takes.
  void OpenDatabase() const { OpenClientDatabase(data_.Path(), RT_T1, 2024); }

  void StartOver() const {
    CloseClientDatabase();
    fs::remove_all(data_.Path());
    fs::copy(start_.Path(), data_.Path(), fs::copy_options::recursive);
    fs::create_directory(data_.Path("temp"));
  }

  Outcome CallWithFault(int nth) {
    OpenDatabase();
    // Set after the database is open, so that nth counts from the first operation of the call
    // itself.
    const FileFault fault(kind_, nth);
    const Reply reply = scenario_.call();
    struck_ = fault.Struck();
    return OutcomeOf(reply);
  }

  // A child that gets through the call still ends without closing anything.
  Outcome CallInChild(int nth) {
    const int exitCode = ChildProcess([&] { return CallWithFault(nth); }).Wait();
    // What the child writes to struck_ stays in the child, so its exit code has to tell.
    struck_ = exitCode == kCrashed;
    // StartOver closed the parent's database and the child opened one only for itself, but the
    // checks that follow need it here.
    OpenDatabase();
    return static_cast<Outcome>(exitCode);
  }

  // A crash may come before, amid or after the change, so it allows the failed states, its own and
  // the finished one.
  std::vector<std::string> StatesAfter(Outcome outcome) const {
    if (outcome == kDone) return {scenario_.done};
    if (outcome == kDoneInPart) return scenario_.doneInPart;
    std::vector<std::string> states = scenario_.failed;
    if (outcome == kFailed) return states;
    states.insert(states.end(), scenario_.crashed.begin(), scenario_.crashed.end());
    states.push_back(scenario_.done);
    return states;
  }

  std::vector<std::string> Names(const char* folder) const {
    return ListFolder(data_.Path(folder)).value_or(std::vector<std::string>());
  }

  // An attachment that start_ lacks may be there only after a full success, as 1_01.pdf.
  void CheckNoFileIsLeft(Outcome outcome) const {
    ASSERT_THAT(Names("temp"), testing::IsEmpty());
    const char* folder = "T1/2024/Attachments";
    for (const std::string& name : Names(folder))
      ASSERT_TRUE(start_.Has(JoinPath(folder, name)) || (outcome == kDone && name == "1_01.pdf"))
          << name;
  }

  void CheckNoLockIsHeld() const {
    for (const uint32_t slot : {kImportsLockSlot, 1})
      ASSERT_TRUE(FileLock::TryAcquire(g_pCKVFileDir->LockPath(), slot));
  }

  // Without a family to update, it is the next initialisation that clears up.
  void UpdateAgain() const {
    if (!data_.Has("T1/2024/1.p24")) return OpenDatabase();
    Store(kHead, "");
    ASSERT_THAT(Names("T1/2024"), Each(Not(StartsWith("."))));
  }

  // The head has the SIN of the latest year. An import that succeeds in part keeps the clients whom
  // its response names, even those who reached no file.
  void CheckTheSearchAgreesWithTheFiles(Outcome outcome) const {
    const std::string state = StoredState();
    // StoredState writes the client number and then three digits of the SIN, so "1 222" is the
    // head with kNewSin. Once any year has it, a search for kOldSin must find nobody, even if 2023
    // still says "1 111".
    const bool hasNewSin = Contains(state, "1 222");
    ASSERT_EQ(ClientsWithSin(kNewSin), hasNewSin ? "1" : "");
    ASSERT_EQ(ClientsWithSin(kOldSin), !hasNewSin && Contains(state, "1 111") ? "1" : "");
    if (outcome == kDoneInPart) return;
    ASSERT_EQ(ClientsWithSin(kSpouseSin), Contains(state, "2 333") ? "2" : "");
  }

  void CheckTheCallCanBeRepeated() const {
    ASSERT_EQ(scenario_.call(), Reply());
    ASSERT_EQ(StoredState(), scenario_.done);
    CheckTheSearchAgreesWithTheFiles(kDone);
  }

  const Scenario& scenario_ = std::get<Scenario>(GetParam());
  const FaultKind kind_ = std::get<FaultKind>(GetParam());
  const std::string systemTemp_ = fs::temp_directory_path();
  TestSession session_{RT_T1, 2024};
  const TempFolder& data_ = session_.DataFolder();
  TempFolder start_;
  bool struck_ = true;
};

TEST_P(Faults, TheFamilyIsOldOrNewAndTheNextCallWorks) {
  // Ends with the first nth that the call does not reach: if it makes five operations, the sixth
  // attempt runs without a fault and must be done in full. An ASSERT in a helper leaves only that
  // helper, hence HasFailure.
  for (int nth = 1; struck_ && !HasFailure(); ++nth) {
    SCOPED_TRACE(testing::Message() << "operation " << nth);
    StartOver();
    const Outcome outcome = kind_ == FaultKind::kCrash ? CallInChild(nth) : CallWithFault(nth);
    ASSERT_TRUE(struck_ || outcome == kDone) << outcome;
    const std::string state = StoredState();
    ASSERT_THAT(state, AnyOfArray(StatesAfter(outcome))) << "outcome " << outcome;
    if (outcome == kFailed || !struck_) CheckNoFileIsLeft(outcome);
    CheckNoLockIsHeld();
    UpdateAgain();
    CheckTheSearchAgreesWithTheFiles(outcome);
    // A call that took effect is not repeated, since an import without duplicates would then meet
    // its own family.
    if (state != scenario_.done) CheckTheCallCanBeRepeated();
  }
}

std::string NameOf(const testing::TestParamInfo<Faults::ParamType>& info) {
  // Indexed by the value of FaultKind, so the order must be that of the enum.
  constexpr const char* kKinds[] = {"Error", "ShortWrite", "FullDisk", "Crash"};
  const auto& [scenario, kind] = info.param;
  return scenario.name + "_" + kKinds[static_cast<int>(kind)];
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, Faults,
                         testing::Combine(testing::ValuesIn(Scenarios()),
                                          testing::Values(FaultKind::kError, FaultKind::kShortWrite,
                                                          FaultKind::kFullDisk, FaultKind::kCrash)),
                         NameOf);

}  // namespace
}  // namespace kvw1z::host
