#include "sdk/exports/frame.h"

#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"

namespace kvw1z {

std::string StoredText(const char* hostText) {
  const std::string_view text = TextOrEmpty(hostText);
  return Utf8ToAnsi(text).value_or(std::string(text));
}

std::optional<ClientAndPlan> ParseClientIdAndPlan(const char* clientText, int lastPlan) {
  if (clientText == nullptr) return std::nullopt;
  const std::string_view text = TrimLeft(clientText);
  const std::string_view digits = LeadingDigits(text);
  const char letter = CharAt(TrimLeft(text.substr(digits.size())), 0);
  if (letter != '\0' && !IsLetter(letter)) return std::nullopt;
  const int plan = letter == '\0' ? 0 : ToUpper(letter) - 'A' + 1;
  if (plan > lastPlan) return std::nullopt;
  return ClientAndPlan{ToInt(digits), plan};
}

}  // namespace kvw1z
