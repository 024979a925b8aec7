// Comparing texts without regard to case and accents.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace kvw1z {

// The plain upper-case form of a character of the OEM or the ANSI code page. Line-drawing
// characters become their ASCII likeness, and what has no likeness a blank.
char FoldOemUpper(char c);
std::string FoldOemUpper(std::string_view text);

// Orders two names by their folded characters, passing over blanks and punctuation. A name that
// goes on after the other has ended is the greater one, be it only by a point.
std::strong_ordering CompareNames(std::string_view a, std::string_view b);

}  // namespace kvw1z
