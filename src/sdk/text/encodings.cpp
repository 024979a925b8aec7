#include "sdk/text/encodings.h"

#include <array>
#include <cstdint>

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

constexpr uint8_t kNotBase64 = 0xFF;

constexpr auto kBase64Values = [] {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::array<uint8_t, 256> values{};
  values.fill(kNotBase64);
  uint8_t value = 0;
  for (const char c : kAlphabet) values[static_cast<uint8_t>(c)] = value++;
  values['='] = 0;
  return values;
}();

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : 0;
}

}  // namespace

std::string Base64Decode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  size_t gathered = 0;
  int padding = 0;
  for (const char c : text) {
    const uint8_t value = kBase64Values[static_cast<uint8_t>(c)];
    if (value == kNotBase64) continue;
    bits = bits << 6 | value;
    padding = c == '=' ? padding + 1 : 0;
    if (++gathered % 4 != 0) continue;
    bytes += static_cast<char>(bits >> 16);
    if (padding < 2) bytes += static_cast<char>(bits >> 8);
    if (padding < 1) bytes += static_cast<char>(bits);
    padding = 0;
  }
  return bytes;
}

bool IsBase64(std::string_view text) {
  size_t gathered = 0;
  for (const char c : text) {
    if (kBase64Values[static_cast<uint8_t>(c)] != kNotBase64)
      ++gathered;
    else if (!IsWhiteSpace(c))
      return false;
  }
  return gathered % 4 == 0;
}

std::string DecodePercentEscapes(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const bool isEscape = text.front() == '%' && text.size() >= 3;
    const int code = isEscape ? HexValue(text[1]) * 16 + HexValue(text[2]) : 0;
    decoded += code != 0 ? static_cast<char>(code) : text.front();
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

}  // namespace kvw1z
