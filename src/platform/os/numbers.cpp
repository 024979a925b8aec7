/*
 * Reads numbers digit by digit or with from_chars, and prints them with to_chars, so the locale
 * has no say. Both readers let SplitSign skip white space and take off one sign, then parse the
 * rest and put the sign back. Text after the number is ignored.
 */
#include "platform/os/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

struct SignedText {
  int sign;
  std::string_view magnitude;
};

SignedText SplitSign(std::string_view text) {
  text = Slice(text, text.find_first_not_of(" \t\n\v\f\r"));
  const char first = CharAt(text, 0);
  return {first == '-' ? -1 : 1, first == '-' || first == '+' ? text.substr(1) : text};
}

}  // namespace

int ToInt(std::string_view text) {
  const auto [sign, magnitude] = SplitSign(text);
  int64_t number = 0;
  // Capping at every digit keeps the product within 64 bits, and the cap lies above INT32_MAX:
  // "-99999999999" becomes -4294967295 and is clamped to -2147483648.
  for (const char digit : LeadingDigits(magnitude))
    number = std::min(number * 10 + (digit - '0'), int64_t{UINT32_MAX});
  return static_cast<int>(std::clamp<int64_t>(sign * number, INT32_MIN, INT32_MAX));
}

double ToDouble(std::string_view text) {
  const auto [sign, magnitude] = SplitSign(text);
  // from_chars would also take "inf", "nan" or a second minus sign.
  if (!IsDigit(CharAt(magnitude, 0)) && CharAt(magnitude, 0) != '.') return 0;
  double number = 0;
  // Out of range, as with "1e999", it leaves `number` at 0.
  std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), number);
  return sign * number;
}

std::string FormatFixed(double number, int decimals) {
  std::array<char, 400> text{};  // the largest double has 309 digits
  const auto result = std::to_chars(text.data(), text.data() + text.size(), number,
                                    std::chars_format::fixed, decimals);
  return {text.data(), result.ptr};
}

std::string Format(const char* pattern, ...) {
  va_list arguments;
  va_start(arguments, pattern);
  std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, arguments), 0), '\0');
  va_end(arguments);
  // The first pass used the arguments up, so the second needs a fresh start.
  va_start(arguments, pattern);
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  va_end(arguments);
  return text;
}

}  // namespace kvw1z
