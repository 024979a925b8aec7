/*
 * Checks how a path is cut into folder, stem and extension and how two parts are joined, with
 * either kind of slash.
 */
#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include "platform/os/files.h"

namespace kvw1z {
namespace {

// The folder keeps its last separator and the extension its point. A colon ends a folder only
// after a single letter here: "12:30" stays a stem.
TEST(Paths, SplitIntoFolderStemAndExtension) {
  const struct {
    const char *path, *folder, *stem, *extension;
  } cases[] = {
      {"C:\\Data\\T1/12.p24", "C:\\Data\\T1/", "12", ".p24"},
      {"c:scan.tar.gz", "c:", "scan.tar", ".gz"},
      {"/my.data/report", "/my.data/", "report", ""},
      {"12:30.pdf", "", "12:30", ".pdf"},
      {".pdf", "", "", ".pdf"},
      {"folder/", "folder/", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.stem, c.stem) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
    EXPECT_EQ(HasFolder(c.path), *c.folder != '\0') << c.path;
  }
}

TEST(Paths, JoinWithOneNativeSeparator) {
  EXPECT_EQ(JoinPath("data", "T1\\2024"), "data/T1/2024");
  EXPECT_EQ(JoinPath("\\", "T1"), "/T1");
  // An empty folder adds no separator, or "T1" would turn into the absolute "/T1".
  EXPECT_EQ(JoinPath("", "T1"), "T1");
}

TEST(Paths, TheHostProgramLiesInItsFolder) {
  EXPECT_TRUE(FileExists(HostProgramFolder() + "platform_os_test"));
}

}  // namespace
}  // namespace kvw1z
