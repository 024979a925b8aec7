#include "platform/kvwutil/settings_text.h"

#include "platform/os/ascii.h"

namespace kvw1z {

namespace {

constexpr size_t kLongestLine = 499;
constexpr size_t kLongestValue = 99;

// What lies beyond the longest line counts as the next line.
std::string_view TakeLine(std::string_view& text) {
  std::string_view line = text.substr(0, kLongestLine);
  if (const size_t end = line.find('\n'); end != std::string_view::npos)
    line = line.substr(0, end + 1);
  text.remove_prefix(line.size());
  return line.substr(0, line.find_first_of("\n\r;"));
}

// Every further '=' is dropped.
std::string ValueIn(std::string_view line) {
  std::string value(Slice(line, line.find('=')));
  std::erase(value, '=');
  return std::string(Trim(value).substr(0, kLongestValue));
}

}  // namespace

std::optional<std::string> FindSetting(std::string_view settingsText, std::string_view key) {
  while (!settingsText.empty() && !key.empty()) {
    const std::string_view line = TakeLine(settingsText);
    if (!EqualsIgnoringCase(Trim(line.substr(0, line.find('='))), key)) continue;
    if (std::string value = ValueIn(line); !value.empty()) return value;
  }
  return std::nullopt;
}

}  // namespace kvw1z
