#include "sdk/text/number_text.h"

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

// One short of the longest result, since a digit may bring its separator.
constexpr size_t kFullLength = 19;

std::string_view CutAfterNumber(std::string_view text) {
  for (size_t i = 2; i < text.size(); ++i)
    if (text[i] == ' ' && IsDigit(text[i - 1])) return text.substr(0, i);
  return text;
}

}  // namespace

std::string FormatNumberText(std::string_view number, char thousandsSep, char decimalChar) {
  number = CutAfterNumber(number);
  const size_t wholeLength = number.substr(0, number.rfind('.')).size();
  std::string reversed;
  for (size_t i = number.size(); i-- > 0 && reversed.size() < kFullLength;) {
    const char c = number[i];
    const bool endsGroup = i + 1 < wholeLength && (wholeLength - i - 1) % 3 == 0;
    if (endsGroup && thousandsSep != '\0' && c != '-' && c != ' ') reversed += thousandsSep;
    reversed += c == '.' ? decimalChar : c;
  }
  return {reversed.rbegin(), reversed.rend()};
}

std::string ZeroFillTo8(std::string_view text) {
  return std::string(text.size() < 8 ? 8 - text.size() : 0, '0').append(text);
}

}  // namespace kvw1z
