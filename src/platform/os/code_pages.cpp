#include "platform/os/code_pages.h"

#include <bit>

namespace kvw1z {

namespace {

constexpr char32_t kFirstHigh = 0x80;

// The bytes 0x80 to 0x9F. All other ANSI bytes are their own code points.
constexpr std::u16string_view kAnsiSpecials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

// The bytes from 0x80 on.
constexpr std::u16string_view kOemHighHalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

static_assert(kAnsiSpecials.size() == 32 && kOemHighHalf.size() == 128);

char32_t FromCodePage(char byte, std::u16string_view highCharacters) {
  const char32_t code = static_cast<unsigned char>(byte);
  const bool isListed = code >= kFirstHigh && code - kFirstHigh < highCharacters.size();
  return isListed ? highCharacters[code - kFirstHigh] : code;
}

std::optional<char> ToCodePage(char32_t code, std::u16string_view highCharacters) {
  if (code > 0xFFFF) return std::nullopt;
  const auto sameNumber = static_cast<char>(code);
  if (FromCodePage(sameNumber, highCharacters) == code) return sameNumber;
  const size_t index = highCharacters.find(static_cast<char16_t>(code));
  if (index == std::u16string_view::npos) return std::nullopt;
  return static_cast<char>(kFirstHigh + index);
}

// For the OEM characters that ANSI lacks; those not named here are corners and crossings of boxes.
char AnsiLookalike(char32_t code) {
  constexpr struct {
    std::u32string_view characters;
    char ansi;
  } kLookalikes[] = {{U"░▒▓│┤╣║╠█■", '\xA6'}, {U"┴┬─╩╦═", '-'}, {U"ı", 'i'}, {U"▄", '_'},
                     {U"▀", '\xAF'},          {U"‗", '='}};
  for (const auto& lookalike : kLookalikes)
    if (lookalike.characters.find(code) != std::u32string_view::npos) return lookalike.ansi;
  return '+';
}

// No ANSI character needs more than three bytes.
void AppendUtf8(std::string& utf8, char32_t code) {
  if (code < 0x80) {
    utf8 += static_cast<char>(code);
    return;
  }
  if (code < 0x800) {
    utf8 += static_cast<char>(0xC0 | code >> 6);
  } else {
    utf8 += static_cast<char>(0xE0 | code >> 12);
    utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (code & 0x3F));
}

// Takes the first character off a text that is not empty; nothing when it is not valid UTF-8.
std::optional<char32_t> TakeUtf8(std::string_view& utf8) {
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(utf8.front());
  const size_t length = std::countl_one(lead);
  if (length == 1 || length > 4 || length > utf8.size()) return std::nullopt;
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((utf8[i] & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (utf8[i] & 0x3F);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate) return std::nullopt;
  utf8.remove_prefix(length == 0 ? 1 : length);
  return code;
}

}  // namespace

std::string OemToAnsi(std::string_view oem) {
  std::string ansi(oem);
  for (char& byte : ansi) {
    const char32_t code = FromCodePage(byte, kOemHighHalf);
    const std::optional<char> same = ToCodePage(code, kAnsiSpecials);
    byte = same ? *same : AnsiLookalike(code);
  }
  return ansi;
}

std::optional<std::string> AnsiToOem(std::string_view ansi) {
  std::string oem(ansi);
  for (char& byte : oem) {
    const std::optional<char> same = ToCodePage(FromCodePage(byte, kAnsiSpecials), kOemHighHalf);
    if (!same) return std::nullopt;
    byte = *same;
  }
  return oem;
}

char AnsiToUpper(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool isLower =
      (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte != 0xF7 && byte != 0xFF);
  if (isLower) return static_cast<char>(byte - 0x20);
  switch (byte) {
    case 0x9A: return '\x8A';  // š
    case 0x9C: return '\x8C';  // œ
    case 0x9E: return '\x8E';  // ž
    case 0xFF: return '\x9F';  // ÿ
    default: return c;
  }
}

std::string AnsiToUtf8(std::string_view ansi) {
  std::string utf8;
  utf8.reserve(ansi.size());
  for (const char byte : ansi) AppendUtf8(utf8, FromCodePage(byte, kAnsiSpecials));
  return utf8;
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
  std::string ansi;
  ansi.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::optional<char32_t> code = TakeUtf8(utf8);
    const std::optional<char> byte = code ? ToCodePage(*code, kAnsiSpecials) : std::nullopt;
    if (!byte) return std::nullopt;
    ansi += *byte;
  }
  return ansi;
}

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty())
    if (!TakeUtf8(bytes)) return false;
  return true;
}

}  // namespace kvw1z
