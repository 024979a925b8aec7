// Numbers as they are written for people and in fixed-width fields.
#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// "1234567.89" as "1,234,567.89"; a NUL separator leaves the digits together. What follows the
// number after a blank is dropped, and so is the front of a result beyond 20 characters.
std::string FormatNumberText(std::string_view number, char thousandsSep, char decimalChar);

// "123" as "00000123". Longer texts stay as they are.
std::string ZeroFillTo8(std::string_view text);

}  // namespace kvw1z
