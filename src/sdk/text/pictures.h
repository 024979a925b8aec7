// Pictures give the written form of a number: "123-456-789", "A1A 1A1". A letter stands for any
// letter, a digit for any digit and '?' for any character. Every other character is a literal, for
// which the text may have any character that is neither letter nor digit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvw1z {

// The text rewritten in the form of the picture: folded to plain upper case, without trailing
// blanks, and with the picture's literals, even those that it left out. Nothing when it does not
// fit. Of alternatives joined by '|' the first that fits is taken.
std::optional<std::string> ApplyPictureMask(std::string_view text, std::string_view picture);

inline bool FitsPicture(std::string_view text, std::string_view picture) {
  return ApplyPictureMask(text, picture).has_value();
}

// The strict test, character against character: no literal may be left out, no blank may trail,
// and '?' and '|' are literals like any other.
bool FitsPictureByPositions(std::string_view text, std::string_view picture);

}  // namespace kvw1z
