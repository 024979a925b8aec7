#include "platform/kvwutil/kvwutil.h"

#include <climits>

#include "platform/kvwutil/settings_text.h"
#include "platform/os/file_lock.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"

namespace kvw1z {

namespace {

std::optional<std::string> g_UtilFolder;

// A counter file holds the last number handed out, as one line. A damaged one must not start again
// at 1.
std::optional<int> LastNumberIn(const FileContent& counter) {
  if (counter.status == FileStatus::kNotFound) return 0;
  const int last = ToInt(counter.bytes);
  if (last < 0 || counter.bytes != Format("%d\n", last)) return std::nullopt;
  return last;
}

std::optional<int> NextNumber(std::string_view counterName) {
  if (!g_UtilFolder) return std::nullopt;
  const auto lock = FileLock::Acquire(JoinPath(*g_UtilFolder, "counters.lock"));
  if (!lock) return std::nullopt;
  const std::string path = JoinPath(*g_UtilFolder, counterName);
  const std::optional<int> last = LastNumberIn(ReadFile(path));
  if (!last || *last == INT_MAX || !ReplaceLockedFile(path, Format("%d\n", *last + 1)))
    return std::nullopt;
  return *last + 1;
}

}  // namespace

void SetUtilDataFolder(std::string_view dataFolder) { g_UtilFolder = dataFolder; }

std::string rwSetup(int key) {
  if (!g_UtilFolder) return {};
  const FileContent setup = ReadFile(JoinPath(*g_UtilFolder, "setup.txt"));
  return FindSetting(setup.bytes, std::to_string(key)).value_or("");
}

bool IsSetupOptionOn(int key) {
  const std::string value = rwSetup(key);
  return value == "1" || value == "\x01";
}

int GetKVVersion(int taxYear) {
  constexpr int64_t kYearToVersion = 2000;
  return static_cast<int16_t>(taxYear + kYearToVersion);
}

std::string_view GetKVVersionText() { return KVW1Z_VERSION; }

std::optional<int> GetNextFreeRL15Number() { return NextNumber("rl15.counter"); }
std::optional<int> GetNextFreeRL16Number() { return NextNumber("rl16.counter"); }

}  // namespace kvw1z
