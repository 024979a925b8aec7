/*
 * Loses the client database and checks that the next opening makes it again from the family files.
 * One test removes or empties a finished database, the other breaks off its making at one file
 * operation after another. Both judge the result by the number that the next new client gets.
 */
#include <gtest/gtest.h>

#include "platform/kvwflat/kv_db.h"
#include "platform/os/files.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/host.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

TEST(LostDatabase, IsMadeAgainFromTheFamilyFiles) {
  TestSession session(RT_T1, 2023);
  const TempFolder& data = session.DataFolder();
  const Client head = CreateClient();
  Store(head, Kw("SIN", "111111111"));
  Store(AddMember(head, KVW1Z_ROLE_SPS), Kw("SIN", "333333333"));
  session.Reopen(2024);
  Store({"1.p24", head.number}, Kw("SIN", "222222222"));
  // A family file that cannot be read must not keep the others out of the new database.
  data.Write("T1/2024/9.p24", "damaged");

  for (const bool emptied : {false, true}) {
    CloseClientDatabase();
    RemoveFile(data.Path("T1/clients.db"));
    if (emptied) data.Write("T1/clients.db", "");
    session.Reopen(2024);
    // The files hold clients 1 and 2. The second round expects 3 again, as this client is in no
    // family file.
    EXPECT_EQ(CreateClient().number, "3");
    EXPECT_EQ(ClientsWithSin(111111111), "");
    EXPECT_EQ(ClientsWithSin(222222222), "1");
    EXPECT_EQ(ClientsWithSin(333333333), "2");
  }
}

// Whether the fault struck.
bool OpenUnderFault(const TempFolder& data, FaultKind kind, int nth) {
  ExposeDatabasesToFaults();
  const auto open = [&] {
    const FileFault fault(kind, nth);
    OpenClientDatabase(data.Path(), RT_T1, 2024);
    return fault.Struck() ? FileFault::kCrashExitCode : 0;
  };
  return ChildProcess(open).Wait() == FileFault::kCrashExitCode;
}

TEST(LostDatabase, OneThatWasLeftHalfMadeIsFinishedNextTime) {
  const TestSession session(RT_T1, 2024);
  const Client head = CreateClient();
  Store(head, "");
  Store(AddMember(head, KVW1Z_ROLE_SPS), "");
  for (const FaultKind kind : {FaultKind::kShortWrite, FaultKind::kFullDisk, FaultKind::kCrash}) {
    bool struck = true;
    for (int nth = 1; struck; ++nth) {
      CloseClientDatabase();
      const TempFolder data;
      // The folder has no database, so opening it must build one from this file.
      data.Write("T1/2024/1.p24", session.DataFolder().Read("T1/2024/1.p24"));
      struck = OpenUnderFault(data, kind, nth);
      OpenClientDatabase(data.Path(), RT_T1, 2024);
      ASSERT_EQ(CreateClient().number, "3") << nth;
    }
  }
}

}  // namespace
}  // namespace kvw1z::host
