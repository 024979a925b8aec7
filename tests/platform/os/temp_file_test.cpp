/*
 * Follows one temporary file from its creation through a replacement to the end of its object.
 */
#include "platform/os/temp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace kvw1z {
namespace {

TEST(TempFile, StaysPrivateWhenReplacedAndGoesWithTheObject) {
  auto file = TempFile::Create("KVP7p24-", "first");
  ASSERT_TRUE(file);
  const std::string path = file->Path();
  EXPECT_TRUE(FileName(path).starts_with("KVP7p24-"));
  EXPECT_EQ(ReadFile(path).bytes, "first");

  // The replacement must keep mode 0600, or other users could read the new content.
  ASSERT_TRUE(ReplaceFile(path, "second"));
  struct stat facts {};
  stat(path.c_str(), &facts);
  EXPECT_EQ(facts.st_mode & 0777, 0600);

  file.reset();
  EXPECT_FALSE(FileExists(path));
}

}  // namespace
}  // namespace kvw1z
