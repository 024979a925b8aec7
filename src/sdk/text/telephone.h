#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/product.h"

namespace kvw1z {

struct PhoneNumber {
  std::string area;       // 3 digits
  std::string number;     // 7 digits
  std::string extension;  // empty when there is none

  bool operator==(const PhoneNumber&) const = default;
};

// Reads "(613) 555-1234 x 789", "1-613-5551234" and the like. Nothing without an area code, or when
// the extension is followed by anything or has more digits than the return allows: 7 in a T1 from
// 2019, else 5.
std::optional<PhoneNumber> SplitPhoneNumber(std::string_view text, ReturnType type, int taxYear);

}  // namespace kvw1z
