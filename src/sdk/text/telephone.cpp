#include "sdk/text/telephone.h"

#include <algorithm>

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

std::string_view FromFirstDigit(std::string_view text) {
  return {std::ranges::find_if(text, IsDigit), text.end()};
}

// Takes the next run of digits, and what stands before it, off the text.
std::string_view TakeDigitRun(std::string_view& text) {
  text = FromFirstDigit(text);
  const std::string_view run = LeadingDigits(text);
  text.remove_prefix(run.size());
  return run;
}

// The ten digits of area code and number come as 3-3-4, as 3-7 or in one run.
std::optional<std::string> TakeTenDigits(std::string_view& text) {
  std::string digits(TakeDigitRun(text));
  if (digits.size() == 3) {
    digits += TakeDigitRun(text);
    if (digits.size() == 6) digits += TakeDigitRun(text);
  }
  return digits.size() == 10 ? std::optional(digits) : std::nullopt;
}

}  // namespace

std::optional<PhoneNumber> SplitPhoneNumber(std::string_view text, ReturnType type, int taxYear) {
  text = FromFirstDigit(text);
  if (text.starts_with('1')) text.remove_prefix(1);  // the long-distance prefix
  const std::optional<std::string> digits = TakeTenDigits(text);
  const std::string_view extension = TakeDigitRun(text);
  const size_t maxExtension = type == RT_T1 && taxYear >= 2019 ? 7 : 5;
  if (!digits || extension.size() > maxExtension || !text.empty()) return std::nullopt;
  return PhoneNumber{digits->substr(0, 3), digits->substr(3), std::string(extension)};
}

}  // namespace kvw1z
