#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

// The value, cut to 99 characters, of the first line `key = value ; comment` with that key in any
// case. Lines without a value do not count.
std::optional<std::string> FindSetting(std::string_view settingsText, std::string_view key);

}  // namespace kvw1z
