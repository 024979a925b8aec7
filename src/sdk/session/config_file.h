// The settings file _kvormconfig_.txt in the current directory, and the firm editions that it
// switches on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

// Once a lookup has found the file missing, it is not looked for again in this process.
std::optional<std::string> ReadConfigValue(std::string_view key);

// `fallback` unless the value is one of the English or French words for on and off.
bool ReadConfigSwitch(std::string_view key, bool fallback);

// Has the next lookup look for the file again, as in a new process.
void ForgetMissingConfigFile();

struct FirmBlock {
  std::string code;  // 4 digits
  char suffix = '\0';
  std::string name;
};

// The firm of the session. Every initialisation clears it.
inline FirmBlock g_FirmBlock;

// Editions change a few texts, defaults and rules for particular firms.
inline constexpr int kQuorvelEdition = 1;
inline constexpr int kFenwarrowEdition = 5;

// An edition, 0 to 5, is on for its own firm, unless a switch in the settings file decides.
bool IsFirmEdition(int edition);

}  // namespace kvw1z
