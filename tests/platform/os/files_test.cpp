/*
 * Checks the plain file functions in a temporary folder: paths, contents, and the answer given for
 * what is missing or of the wrong kind. Paths may use either separator, and bytes are stored
 * without translation. A file that exists but cannot be read must be told apart from a missing
 * one.
 */
#include "platform/os/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Files, BytesComeBackUnchangedByEitherSeparator) {
  const TempFolder folder;
  const std::string bytes("a\0\r\n\xF1", 5);
  ASSERT_TRUE(MakeFolders(folder.Path() + "\\T1\\2024\\"));
  ASSERT_EQ(WriteFile(folder.Path("T1\\2024\\é"), "a longer text"), FileStatus::kOk);
  // Shorter than the text already there, whose tail must go. These 5 bytes and the "!" make up the
  // size of 6 below.
  ASSERT_EQ(WriteFile(folder.Path("T1\\2024\\é"), bytes), FileStatus::kOk);
  ASSERT_TRUE(AppendToFile(folder.Path("T1/2024/é"), "!"));
  // Appending nothing still creates the file, as the listing shows.
  ASSERT_TRUE(AppendToFile(folder.Path("T1/2024/a"), ""));

  EXPECT_EQ(ReadFile(folder.Path("T1/2024/é")).bytes, bytes + "!");
  EXPECT_EQ(FileSize(folder.Path("T1/2024/é")), 6);
  EXPECT_THAT(ListFolder(folder.Path("T1/2024")), Optional(ElementsAre("a", "é")));
}

TEST(Files, OnlyAMissingFileReadsAsNotFound) {
  const TempFolder folder;
  const std::string file = folder.Write("file", "bytes");
  // Opening a pipe for reading normally blocks until there is a writer, so ReadFile must refuse it
  // without waiting.
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);

  EXPECT_EQ(ReadFile(folder.Path("none")).status, FileStatus::kNotFound);
  EXPECT_EQ(ReadFile(folder.Path()).status, FileStatus::kCannotOpen);
  EXPECT_EQ(ReadFile(folder.Path("pipe")).status, FileStatus::kCannotOpen);
  for (int n = 1; n <= 3; ++n) {
    const FileFault fault(FaultKind::kError, n);
    // The first operation is the opening; the next two fail on a file that is already open.
    EXPECT_EQ(ReadFile(file).status, n == 1 ? FileStatus::kCannotOpen : FileStatus::kFailed);
  }
  // A failing operation must not make an existing file look missing.
  const FileFault fault(FaultKind::kError, 1);
  EXPECT_TRUE(FileExists(file));
}

TEST(Files, WhatIsMissingOrOfTheWrongKindIsRefused) {
  const TempFolder folder;
  const std::string file = folder.Write("file", "");

  EXPECT_FALSE(FileExists(folder.Path("none")));
  EXPECT_FALSE(IsFolder(file));
  EXPECT_FALSE(MakeFolders(file));
  EXPECT_FALSE(MakeFolders(file + "/below"));
  EXPECT_EQ(FileSize(folder.Path()), std::nullopt);
  EXPECT_EQ(ListFolder(file), std::nullopt);
  EXPECT_EQ(WriteFile(folder.Path("none/file"), "x"), FileStatus::kNotFound);
  // This Linux device can be opened, but writing to it fails for lack of space.
  EXPECT_EQ(WriteFile("/dev/full", "x"), FileStatus::kFailed);
  EXPECT_FALSE(RemoveFile(folder.Path()));
  // A file that is already gone counts as removed.
  EXPECT_TRUE(RemoveFile(folder.Path("none")));
}

TEST(Files, TheRealPathSeesThroughLinks) {
  const TempFolder folder;
  const std::string file = folder.Write("outside/file", "");
  folder.Write("inside/other", "");
  // The target is relative to the folder of the link, so it names the outside folder beside
  // inside.
  ASSERT_EQ(symlink("../outside", folder.Path("inside/link").c_str()), 0);

  // The link is followed before the two dots apply, so the path goes through outside and back up.
  // Cancelling the link against the dots as text would give inside/outside/file, which does not
  // exist.
  EXPECT_EQ(RealPath(folder.Path("inside\\link\\..\\outside\\file")), RealPath(file).value());
  EXPECT_EQ(RealPath(folder.Path("inside/none")), std::nullopt);
}

}  // namespace
}  // namespace kvw1z
