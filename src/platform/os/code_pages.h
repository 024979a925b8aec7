// The library's texts are ANSI (Windows-1252), those of the system files are OEM (code page 850),
// and XML and file names are UTF-8. The five bytes that Windows-1252 leaves open stand for the
// control characters of the same number, so every ANSI text survives a trip through UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

// A character that ANSI lacks, such as a piece of a box, becomes one that looks like it.
std::string OemToAnsi(std::string_view oem);

// Nothing when the text holds a character that OEM lacks.
std::optional<std::string> AnsiToOem(std::string_view ansi);

std::string AnsiToUtf8(std::string_view ansi);

// The capital of an ANSI letter, accented ones too; any other byte as it is.
char AnsiToUpper(char c);

// Nothing when the text is not valid UTF-8, or holds a character that ANSI lacks.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

// Overlong forms, surrogates and numbers beyond U+10FFFF are not valid.
bool IsValidUtf8(std::string_view bytes);

}  // namespace kvw1z
