// The tokens of a civic address line, in English or French.
#pragma once

#include <string_view>

namespace kvw1z {

enum class AddrClass { kNone, kPostOfficeBox, kApartment, kRouteOrStation, kUnitNumber, kOther };

// A token knows its line, which must outlive it, and so leads to its neighbours. Beyond either end
// of the line the class is kNone.
struct AddrToken {
  std::string_view line;
  AddrClass type = AddrClass::kNone;
  size_t start = 0;
  size_t end = 0;         // behind its first word and the separators after that
  std::string_view word;  // its first word; a unit number without '#' and parentheses

  static AddrToken First(std::string_view line);
  static AddrToken Last(std::string_view line);
  AddrToken Next() const;
  AddrToken Prev() const;
};

}  // namespace kvw1z
