// Reading and printing numbers without the C locale: many hosts run in fr_CA, where the C library
// reads "1.5" as 1.
#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// The whole number that a text begins with: white space, a sign, digits. 0 when there is none; the
// nearest int when it is too large.
int ToInt(std::string_view text);

// The decimal number that a text begins with, with its fraction and exponent. 0 when there is none
// or no double can hold it, so the result is always finite.
double ToDouble(std::string_view text);

// As "%.<decimals>f" prints in the C locale.
std::string FormatFixed(double number, int decimals);

// printf for integers and texts. Floating-point numbers go through FormatFixed.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* pattern, ...);

}  // namespace kvw1z
