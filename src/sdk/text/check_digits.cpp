#include "sdk/text/check_digits.h"

#include <array>

namespace kvw1z {

bool PassesLuhn(std::string_view digits) {
  int sum = 0;
  bool doubled = digits.size() % 2 == 0;
  for (const char digit : digits) {
    const int product = (digit - '0') * (doubled ? 2 : 1);
    sum += product > 9 ? product % 10 + 1 : product;
    doubled = !doubled;
  }
  return sum % 10 == 0;
}

bool PassesMod11(std::string_view digits) {
  constexpr std::array kWeights = {4, 3, 2, 7, 6, 5, 4, 3, 2};
  if (digits.size() != kWeights.size() + 1) return false;
  int sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) sum += (digits[i] - '0') * kWeights[i];
  return digits.back() - '0' == (11 - sum % 11) % 10;
}

}  // namespace kvw1z
