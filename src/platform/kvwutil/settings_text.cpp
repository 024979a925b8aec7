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

// A further '=' neither begins nor ends a value.
std::string_view TrimValue(std::string_view value) {
  constexpr std::string_view kPadding = " =";
  value = Slice(value, value.find_first_not_of(kPadding));
  return value.substr(0, value.find_last_not_of(kPadding) + 1);
}

}  // namespace

std::optional<std::string> FindSetting(std::string_view settingsText, std::string_view key) {
  while (!settingsText.empty() && !key.empty()) {
    const std::string_view line = TakeLine(settingsText);
    const size_t equals = line.find('=');
    const std::string_view value = TrimValue(Slice(line, equals));
    if (!value.empty() && EqualsIgnoringCase(Trim(line.substr(0, equals)), key))
      return std::string(value.substr(0, kLongestValue));
  }
  return std::nullopt;
}

}  // namespace kvw1z
