/*
 * Checks that storing a file either succeeds whole or leaves what was there, by making file
 * operations fail or the process die at one step after another. The loops strike the nth operation
 * and end once n lies beyond the last, so they adapt to the number of steps a store takes. Further
 * tests fix the order of syncing, the permissions of a replaced file, and what must not be
 * overwritten.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/os/files.h"
#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Fails each operation of `store` in turn, in each way. The folder must then hold what the result
// says: the new file, or what it held before, and nothing else.
template <typename Store>
void ExpectAllOrNothing(bool hasOldFile, Store store) {
  for (const FaultKind kind : kSurvivableFaults) {
    bool struck = true;
    for (int n = 1; struck; ++n) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(kind) << " at " << n);
      const TempFolder folder;
      if (hasOldFile) folder.Write("file", "old");
      std::optional<FileFault> fault(std::in_place, kind, n);
      const bool stored = store(folder.Path("file"), "the new bytes");
      struck = fault->Struck();
      // The checks below work on files themselves and must not meet the fault. Struck has to be
      // asked before this.
      fault.reset();

      // Only a fault excuses a failure, though a store may also succeed in spite of one.
      EXPECT_TRUE(stored || struck);
      EXPECT_EQ(folder.Read("file"), stored ? "the new bytes" : hasOldFile ? "old" : "");
      // A temporary file left behind would raise the count.
      if (!stored) {
        EXPECT_EQ(ListFolder(folder.Path())->size(), hasOldFile ? 1 : 0);
      }
    }
  }
}

TEST(DurableFiles, AFailedReplacementLeavesWhatWasThere) {
  ExpectAllOrNothing(true, ReplaceFile);
  ExpectAllOrNothing(false, ReplaceFile);
}

TEST(DurableFiles, AFailedCreationLeavesNoFile) {
  // CreateNewFile refuses a file that exists, so only the empty folder is tried.
  ExpectAllOrNothing(false, [](std::string_view path, std::string_view bytes) {
    return CreateNewFile(path, bytes) == FileStatus::kOk;
  });
}

TEST(DurableFiles, ACrashLeavesTheOldBytesOrTheNew) {
  // Starts as a crash to enter the loop, which ends with the first child that lives to return,
  // whether or not its replacement succeeded.
  int exitCode = FileFault::kCrashExitCode;
  for (int n = 1; exitCode == FileFault::kCrashExitCode; ++n) {
    const TempFolder folder;
    const std::string path = folder.Write("file", "old");
    // The crash strikes a child, so that the test itself lives on to look at the folder.
    exitCode = ChildProcess([&] {
                 const FileFault fault(FaultKind::kCrash, n);
                 return ReplaceFile(path, "new") ? 0 : 1;
               }).Wait();
    EXPECT_THAT(folder.Read("file"), AnyOf("old", "new")) << n;
  }
  EXPECT_EQ(exitCode, 0);
}

TEST(DurableFiles, TheBytesAreSyncedBeforeTheRenameAndTheFolderAfterIt) {
  struct : FileInterceptor {
    int Intercept(FileOp op) override {
      // Only the operations whose order matters are recorded.
      if (op == FileOp::kWrite || op == FileOp::kSync || op == FileOp::kRename) ops.push_back(op);
      return 0;
    }
    size_t LimitWrite(size_t size) override { return size; }
    std::vector<FileOp> ops;
  } recorder;
  const TempFolder folder;
  g_FileInterceptor = &recorder;
  EXPECT_TRUE(ReplaceFile(folder.Write("file", "old"), "new"));
  // Unhooked before recorder goes out of scope, as the pointer is global.
  g_FileInterceptor = nullptr;

  // Repeats in a row fold into one, so the number of writes does not matter. The sync after the
  // rename makes the new name itself durable.
  recorder.ops.erase(std::unique(recorder.ops.begin(), recorder.ops.end()), recorder.ops.end());
  EXPECT_THAT(recorder.ops,
              ElementsAre(FileOp::kWrite, FileOp::kSync, FileOp::kRename, FileOp::kSync));
  EXPECT_THAT(*ListFolder(folder.Path()), ElementsAre("file"));
}

TEST(DurableFiles, ACopyKeepsThePermissionsOfTheFileThatItReplaces) {
  const TempFolder folder;
  const std::string path = folder.Write("file", "old");
  // chmod is not subject to the umask. Under the usual 022, a newly created file would not get
  // 0660 by itself, so the mode must have been carried over.
  chmod(path.c_str(), 0660);
  ASSERT_FALSE(IsReadOnly(path));
  ASSERT_TRUE(CopyFile(folder.Write("source", "new"), path));

  struct stat facts {};
  stat(path.c_str(), &facts);
  EXPECT_EQ(facts.st_mode & 0777, 0660);
  EXPECT_EQ(folder.Read("file"), "new");
}

TEST(DurableFiles, WhatMustNotBeOverwrittenStays) {
  const TempFolder folder;
  const std::string path = folder.Write("below/file", "old");
  EXPECT_EQ(CreateNewFile(path, "new"), FileStatus::kAlreadyExists);
  EXPECT_FALSE(CopyFile(folder.Path("none"), path));
  EXPECT_FALSE(ReplaceFile(folder.Path("below"), "new"));

  chmod(path.c_str(), 0444);
  EXPECT_TRUE(IsReadOnly(path));
  // A rename needs write permission only on the folder, so the system would not stop it here;
  // ReplaceFile has to look at the file's own mode.
  EXPECT_FALSE(ReplaceFile(path, "new"));
  EXPECT_EQ(folder.Read("below/file"), "old");
}

}  // namespace
}  // namespace kvw1z
