// The two check-digit schemes of identification numbers.
#pragma once

#include <string_view>

namespace kvw1z {

// Whether the last digit is the modulus-10 check digit of those before it, of which every second
// one is doubled, going back from the check digit.
bool PassesLuhn(std::string_view digits);

// Whether the text has ten characters, the last being the weighted modulus-11 check digit of the
// other nine.
bool PassesMod11(std::string_view digits);

}  // namespace kvw1z
