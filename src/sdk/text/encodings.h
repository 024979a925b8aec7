// Bytes written as printable text.
#pragma once

#include <string>
#include <string_view>

namespace kvw1z {

// Passes over characters outside the alphabet, such as line breaks, and an incomplete last group.
std::string Base64Decode(std::string_view text);

// Whether the decoding passes over nothing but white space: every other character is of the
// alphabet or '=', and they make whole groups of four.
bool IsBase64(std::string_view text);

// "A%20B" as "A B". Only 0-9 and A-F count as digits, anything else as 0; an escape of the byte 0
// leaves its '%'.
std::string DecodePercentEscapes(std::string_view text);

}  // namespace kvw1z
