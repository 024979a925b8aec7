/*
 * Looks up settings and decides from them, or from the session's firm, which editions are on. The
 * file is read anew at each lookup, so an edit takes effect at once, unless the file was found
 * missing before.
 */
#include "sdk/session/config_file.h"

#include "platform/kvwutil/settings_text.h"
#include "platform/os/ascii.h"
#include "platform/os/files.h"

namespace kvw1z {

namespace {

bool g_ConfigFileMissing = false;

constexpr std::string_view kFirstFirmCode = "10011";
constexpr std::string_view kFenwarrowCode = "10021";

// The code "1001" with suffix '1' gives "10011". A cleared block gives a lone NUL, which matches
// no code.
bool FirmHasCode(std::string_view codeAndSuffix) {
  return g_FirmBlock.code + g_FirmBlock.suffix == codeAndSuffix;
}

bool FirmIsQuorvel() { return StartsWithIgnoringCase(g_FirmBlock.name, "QUORVEL TAX"); }

}  // namespace

std::optional<std::string> ReadConfigValue(std::string_view key) {
  if (g_ConfigFileMissing) return std::nullopt;
  const FileContent config = ReadFile("_kvormconfig_.txt");
  // A file that exists but cannot be read does not set the flag, so the next lookup tries again.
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

bool IsFirmEdition(int edition) {
  switch (edition) {
    case 0: return FirmHasCode(kFirstFirmCode);
    case kQuorvelEdition:
    // The firm's name is just the fallback: a "no" in the file turns the edition off even for that
    // firm.
    case 2: return ReadConfigSwitch("quorveltax", FirmIsQuorvel());
    case 3: return ReadConfigSwitch("quorveltaxheadoffice", FirmIsQuorvel());
    case 4: return FirmIsQuorvel();
    case kFenwarrowEdition: return ReadConfigSwitch("fenwarrow", FirmHasCode(kFenwarrowCode));
    default: return false;
  }
}

}  // namespace kvw1z
