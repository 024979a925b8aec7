// Character classes and small text operations that do not depend on the host's locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kvw1z {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// The character at `index`; NUL beyond the end of a short text.
constexpr char CharAt(std::string_view text, size_t index) {
  return index < text.size() ? text[index] : '\0';
}

// Like substr, but empty beyond the end of a short text.
constexpr std::string_view Slice(std::string_view text, size_t start,
                                 size_t length = std::string_view::npos) {
  return start < text.size() ? text.substr(start, length) : std::string_view();
}

// Empty, or nothing but blanks.
constexpr bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// True for the empty text too. Inline: every amount and code sent is read with it.
constexpr bool IsAllDigits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

std::string_view LeadingDigits(std::string_view text);

// These remove blanks only, not other white space.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// Blanks, tabs and line ends.
inline constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr bool IsWhiteSpace(char c) { return kWhiteSpace.find(c) != std::string_view::npos; }

// Inline: every amount that an update is sent is trimmed with it.
constexpr std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool EqualsAnyIgnoringCase(std::string_view text, std::initializer_list<std::string_view> words);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace kvw1z
