// Postal and e-mail addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

struct StreetAndUnit {
  std::string street;
  std::string unit;

  bool operator==(const StreetAndUnit&) const = default;
};

// Takes the unit number out of "123 MAIN ST APT 5" or "5-123 MAIN ST". Nothing for a line that has
// none.
std::optional<StreetAndUnit> SplitStreetAndUnit(std::string_view line);

// The code of the province or territory. Nunavut's X0A, X0B and X0C may be in any case; any other
// code gives 0 unless its first letter is an upper-case one in use.
int ProvinceFromPostalCode(std::string_view postalCode);

bool IsValidEmail(std::string_view text);

}  // namespace kvw1z
