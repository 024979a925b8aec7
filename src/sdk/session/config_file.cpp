#include "sdk/session/config_file.h"

#include "platform/kvwutil/settings_text.h"
#include "platform/os/ascii.h"
#include "platform/os/files.h"

namespace kvw1z {

namespace {

bool g_ConfigFileMissing = false;

}  // namespace

std::optional<std::string> ReadConfigValue(std::string_view key) {
  if (g_ConfigFileMissing) return std::nullopt;
  const FileContent config = ReadFile("_kvormconfig_.txt");
  g_ConfigFileMissing = config.status == FileStatus::kNotFound;
  return FindSetting(config.bytes, key);
}

bool ReadConfigSwitch(std::string_view key, bool fallback) {
  const std::string value = ReadConfigValue(key).value_or("");
  if (EqualsAnyIgnoringCase(value, {"1", "true", "yes", "vrai", "oui"})) return true;
  if (EqualsAnyIgnoringCase(value, {"0", "false", "no", "faux", "non"})) return false;
  return fallback;
}

void ForgetMissingConfigFile() { g_ConfigFileMissing = false; }

// A session belongs to no firm, so an edition is off unless it has a switch and that is on.
bool IsFirmEdition(int edition) {
  switch (edition) {
    case kQuorvelEdition:
    case 2: return ReadConfigSwitch("quorveltax", false);
    case 3: return ReadConfigSwitch("quorveltaxheadoffice", false);
    case kFenwarrowEdition: return ReadConfigSwitch("fenwarrow", false);
    default: return false;
  }
}

}  // namespace kvw1z
