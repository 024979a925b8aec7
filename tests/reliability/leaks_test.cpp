#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/os/files.h"
#include "support/folder_visit.h"
#include "support/host.h"
#include "support/temp_folder.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kvw1z::host {
namespace {

// A leak checker does not see what a global keeps piling up.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kHeapNoise = 0;
size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
constexpr size_t kHeapNoise = 64 << 10;  // the freed blocks that malloc caches count as in use
size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
#endif

size_t OpenDescriptors() { return ListFolder("/proc/self/fd").value().size(); }

// Sessions that are closed, one that the next replaces, and one whose start-up fails.
void GoThroughSessions() {
  const TempFolder data;
  const auto open = [&](int type, int year) {
    const KVW1Z_Init_t init{data.Path().c_str(), type, year};
    EXPECT_EQ(KVW1Z_init(&init), 1);
  };
  for (const int type : {KVW1Z_RT_T1, KVW1Z_RT_T2, KVW1Z_RT_T3, KVW1Z_RT_T5013}) {
    open(type, 2019 + type);
    const Client client = CreateClient();
    Store(client, Kw("12212", "text") + Kw("NOTE", "note"));
    EXPECT_EQ(TextOf(client, "NOTE"), "note");
    EXPECT_EQ(Send(client, "<CLIENT>").result, KVW1Z_E_REQUEST_PARSE);
    if (type != KVW1Z_RT_T2) KVW1Z_Close();
  }
  const FolderVisit withoutSystemFiles(data.Path());
  open(KVW1Z_RT_T1, 2024);
  EXPECT_EQ(Update({"1.p24", "1"}, "").result, KVW1Z_E_NOT_INITIALIZED);
}

TEST(Leaks, RepeatedSessionsLeaveNoMemoryAndNoDescriptorBehind) {
  const FolderVisit visit(KVW1Z_SYSFILES_DIR);
  for (int warmUp = 0; warmUp < 2; ++warmUp) GoThroughSessions();
  const size_t descriptors = OpenDescriptors();
  const size_t heap = HeapInUse();
  for (int round = 0; round < 4; ++round) GoThroughSessions();
  EXPECT_LE(HeapInUse(), heap + kHeapNoise);
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
}  // namespace kvw1z::host
