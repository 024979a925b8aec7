/*
 * Checks the settings and slip counters that are kept as files in the data folder. The fixture
 * points the functions at a temporary folder of its own, so a test starts with neither. A counter
 * may refuse to give a number, but must not give one twice.
 */
#include "platform/kvwutil/kvwutil.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/child_process.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

class KvwUtil : public testing::Test {
 protected:
  KvwUtil() { SetUtilDataFolder(data_.Path()); }
  const TempFolder data_;
};

TEST_F(KvwUtil, SettingsAreReadByNumber) {
  EXPECT_EQ(rwSetup(921), "");
  data_.Write("setup.txt", "9210 = other\n921 = 1234567892\n1055 = 1\n801 = 2\n");
  EXPECT_EQ(rwSetup(921), "1234567892");
  EXPECT_EQ(rwSetup(910), "");
  EXPECT_TRUE(IsSetupOptionOn(1055));
  // Being set is not enough: 2 does not count as on.
  EXPECT_FALSE(IsSetupOptionOn(801));
}

TEST_F(KvwUtil, ProcessesNeverShareASlipNumber) {
  std::vector<ChildProcess> children;
  for (int i = 0; i < 4; ++i)
    children.emplace_back([] {
      for (int n = 0; n < 10; ++n)
        if (!GetNextFreeRL15Number()) return 1;
      return 0;
    });
  // Waiting begins once all four are started, so that they compete. Forty numbers without a repeat
  // make the next one 41.
  for (const ChildProcess& child : children) EXPECT_EQ(child.Wait(), 0);

  EXPECT_EQ(GetNextFreeRL15Number(), 41);
  EXPECT_EQ(GetNextFreeRL16Number(), 1);
}

TEST_F(KvwUtil, NeitherAFaultNorDamageMakesACounterRepeatItself) {
  int last = GetNextFreeRL16Number().value();
  bool struck = true;
  // Fails the nth file operation, until n lies beyond the last one.
  for (int n = 1; struck; ++n) {
    const FileFault fault(FaultKind::kError, n);
    if (const auto number = GetNextFreeRL16Number()) {
      // exchange stores the new number and yields the previous one. A fault may cause a gap, but
      // the numbers must rise.
      EXPECT_GT(*number, std::exchange(last, *number));
    }
    struck = fault.Struck();
  }
  // "12" lacks its line end and could be the start of a longer number, and 2147483647 has no
  // successor in 32 bits.
  for (const char* damaged : {"", "12", "x\n", "-5\n", "2147483647\n"}) {
    data_.Write("rl16.counter", damaged);
    EXPECT_EQ(GetNextFreeRL16Number(), std::nullopt) << damaged;
  }
}

}  // namespace
}  // namespace kvw1z
