#include "platform/kvwflat/xml_text.h"

#include <algorithm>
#include <cstdint>

#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"

namespace kvw1z {
namespace {

// Stands before each character that is UTF-8 already. No request can hold this control character.
constexpr char kHostMark = '\x0E';

// The UTF-8 character beyond ASCII with which the text begins; empty when there is none, or it is
// one of the two that XML shuts out.
std::string_view LeadingWideChar(std::string_view text) {
  const std::string_view character = text.substr(0, Utf8CharLength(CharAt(text, 0)));
  const bool allowed = character != "\uFFFE" && character != "\uFFFF";
  return character.size() > 1 && allowed && IsValidUtf8(character) ? character : "";
}

// An ANSI character, or one of the host's with its mark.
std::string_view FirstChar(std::string_view text) {
  return text.substr(0, text.front() == kHostMark ? 1 + LeadingWideChar(text.substr(1)).size() : 1);
}

bool IsPlainInAttrib(char c) {
  return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"';
}

bool IsPlainInData(char c) { return IsPlainInAttrib(c) || c == '"' || c == '\t' || c == '\n'; }

std::string Escape(std::string_view character) {
  if (character.size() > 1) return std::string(character.substr(1));
  switch (character.front()) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    case '\r': return "&#13;";
    default: return static_cast<uint8_t>(character.front()) < ' ' ? " " : AnsiToUtf8(character);
  }
}

template <bool (*kIsPlain)(char)>
void AppendEscaped(std::string& document, std::string_view text) {
  while (true) {
    const size_t plain = std::ranges::find_if_not(text, kIsPlain) - text.begin();
    document += text.substr(0, plain);
    if (plain == text.size()) return;
    const std::string_view character = FirstChar(text.substr(plain));
    document += Escape(character);
    text.remove_prefix(plain + character.size());
  }
}

}  // namespace

std::string HostText(std::string_view utf8) {
  std::string text;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (!LeadingWideChar(utf8.substr(i)).empty()) text += kHostMark;
    text += utf8[i];
  }
  return text;
}

std::string_view FirstXmlChars(std::string_view text, size_t count) {
  size_t length = 0;
  for (; count > 0 && length < text.size(); --count)
    length += FirstChar(text.substr(length)).size();
  return text.substr(0, length);
}

size_t Utf8CharLength(char lead) {
  const auto byte = static_cast<uint8_t>(lead);
  if (byte < 0xC0) return 1;
  if (byte < 0xE0) return 2;
  return byte < 0xF0 ? 3 : 4;
}

void AppendXmlData(std::string& document, std::string_view text) {
  AppendEscaped<IsPlainInData>(document, text);
}

void AppendXmlAttribValue(std::string& document, std::string_view text) {
  AppendEscaped<IsPlainInAttrib>(document, text);
}

}  // namespace kvw1z
