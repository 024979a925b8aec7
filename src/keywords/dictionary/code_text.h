#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// In a stored code text, the tax year; "+1" or "-2" may follow, and "/" keeps such digits apart.
inline constexpr char kYearMarker = '\x98';

// The display form, in ANSI, of a code list's stored OEM text.
std::string ExpandCodeText(std::string_view stored, int taxYear, bool isQuebec);

}  // namespace kvw1z
