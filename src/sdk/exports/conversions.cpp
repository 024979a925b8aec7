// The exported conversions between decimal and base-32 numbers and user ids.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "kvw1z/kvw1z.h"
#include "platform/os/ascii.h"
#include "sdk/exports/frame.h"

namespace kvw1z {
namespace {

constexpr std::string_view kDecimalDigits = "0123456789";
constexpr std::string_view kBase32Digits = "0123456789BCDEFGHJKLMNPQRSTVWXYZ";
constexpr size_t kShortIdLength = 4;

std::optional<int32_t> ReadNumber(std::string_view text, std::string_view digits) {
  size_t number = 0;
  for (const char character : text) {
    const size_t digit = digits.find(character);
    if (digit == std::string_view::npos) return std::nullopt;
    number = number * digits.size() + digit;
    if (number > INT32_MAX) return std::nullopt;
  }
  return static_cast<int32_t>(number);
}

std::string WriteNumber(size_t number, std::string_view digits) {
  std::string text;
  do {
    text.insert(text.begin(), digits[number % digits.size()]);
    number /= digits.size();
  } while (number != 0);
  return text;
}

// The host's buffer. It may hold the input, so what is put into it must be a copy.
struct Output {
  char* buffer;
  unsigned size;

  bool Fail() const {
    if (buffer != nullptr) std::memset(buffer, 0, size);
    return false;
  }

  bool Put(const std::string& text) const {
    if (buffer == nullptr || text.size() >= size) return Fail();
    std::strncpy(buffer, text.c_str(), size);
    return true;
  }
};

bool ToBase32(const char* decimal, Output output) {
  const auto number = decimal != nullptr ? ReadNumber(decimal, kDecimalDigits) : std::nullopt;
  if (!number) return output.Fail();
  const std::string text = WriteNumber(*number, kBase32Digits);
  const bool wouldLoseInput = text.size() >= output.size && output.buffer == decimal;
  return !wouldLoseInput && output.Put(text);
}

bool ToDecimal(const char* base32, Output output) {
  if (base32 == nullptr) return output.Fail();
  const auto number = ReadNumber({base32, std::strcspn(base32, " ")}, kBase32Digits);
  return number ? output.Put(WriteNumber(*number, kDecimalDigits)) : output.Fail();
}

bool ToShortId(const char* numericId, Output output) {
  const std::string id(TextOrEmpty(numericId));
  if (ToBase32(numericId, output)) return true;
  if (output.size > kShortIdLength) output.Put(id.size() <= kShortIdLength ? id : "");
  return false;
}

bool HasNoNumericForm(std::string_view id) {
  return id.empty() || id.starts_with(' ') || id.starts_with('*') ||
         EqualsAnyIgnoringCase(id, {"ADM", "FADM", "FTS", "TECH", "CIS"});
}

bool ToNumericId(const char* shortId, Output output) {
  if (shortId == nullptr) return false;
  return HasNoNumericForm(shortId) ? output.Put(shortId) : ToDecimal(shortId, output);
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

bool Base10ToBase32(const char* decimal, char* base32, unsigned size) {
  return RunOr(false, [&] { return ToBase32(decimal, {base32, size}); });
}

bool Base32ToBase10(const char* base32, char* decimal, unsigned size) {
  return RunOr(false, [&] { return ToDecimal(base32, {decimal, size}); });
}

bool UserId_6digit_to_4char(const char* numericId, char* shortId, unsigned size) {
  return RunOr(false, [&] { return ToShortId(numericId, {shortId, size}); });
}

bool UserId_4char_to_6digit(const char* shortId, char* numericId, unsigned size) {
  return RunOr(false, [&] { return ToNumericId(shortId, {numericId, size}); });
}
