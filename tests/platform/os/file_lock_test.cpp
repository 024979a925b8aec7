/*
 * Checks that a FileLock shuts out other holders of the same slot of a lock file, in this process
 * and in others. Dropping the lock object or the death of its process frees the slot.
 */
#include "platform/os/file_lock.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

TEST(FileLock, ShutsOutOtherObjectsAndProcessesFromItsSlotAlone) {
  const TempFolder folder;
  const std::string path = folder.Path("lock");
  auto lock = FileLock::Acquire(path, 7);
  ASSERT_TRUE(lock);

  EXPECT_TRUE(FileLock::TryAcquire(path, 8));
  EXPECT_FALSE(FileLock::TryAcquire(path, 7));
  // The child returns 0 when it is refused the lock.
  EXPECT_EQ(ChildProcess([&] { return FileLock::TryAcquire(path, 7) ? 1 : 0; }).Wait(), 0);

  // The child inherits the open lock file, which must not keep the lock alive.
  const ChildProcess waiter([&] { return FileLock::Acquire(path, 7) ? 0 : 1; });
  // Has to come before the wait, since waiter returns only once it has the lock.
  lock.reset();
  EXPECT_EQ(waiter.Wait(), 0);
}

TEST(FileLock, ACrashReleasesIt) {
  const TempFolder folder;
  const ChildProcess holder([&] {
    const auto lock = FileLock::Acquire(folder.Path("lock"));
    // raise does not return here, so 1 can only mean that the lock was not acquired, and -1 from
    // Wait that the holder was killed.
    return lock ? raise(SIGKILL) : 1;
  });
  EXPECT_EQ(holder.Wait(), -1);
  EXPECT_TRUE(FileLock::TryAcquire(folder.Path("lock")));
}

}  // namespace
}  // namespace kvw1z
