// The two check-digit schemes of identification numbers. Each takes a number with its check digit
// last, and leaves it to the caller to see that it is made of digits.
#pragma once

#include <string_view>

namespace kvw1z {

// Modulus 10: going back from the check digit, every second digit is doubled.
bool PassesLuhn(std::string_view digits);

// Modulus 11 over nine weighted digits; false for a number that has not ten in all.
bool PassesMod11(std::string_view digits);

}  // namespace kvw1z
