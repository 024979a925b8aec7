// Identification numbers with a modulus-10 check digit.
#pragma once

#include <string_view>

#include "platform/os/product.h"

namespace kvw1z {

enum class IdCheck { kValid, kWrongForm, kWrongCheckDigit, kWrongPrefix, kWrongThirdDigit };

inline constexpr std::string_view kSinPicture = "123-456-789";

// A social insurance number fits kSinPicture and has the right check digit.
IdCheck CheckSin(std::string_view text);
inline bool IsValidSin(std::string_view text) { return CheckSin(text) == IdCheck::kValid; }

// The number of a SIN written with or without its two separators; 0 when there is none.
int SinTextToNumber(std::string_view text);

// Nine or ten digits with their check digit; leading blanks and one '-' are passed over.
IdCheck CheckMod10Number(std::string_view text);

// For texts of three characters or more. The digits at even offsets in the text are the doubled
// ones, and only those after the last other character count.
bool HasValidMod10CheckDigit(std::string_view text);

// A Quebec enterprise number has ten digits: a prefix, seven digits and their check digit. What is
// allowed as prefix and third digit depends on the keyword that holds it (0 for none).
IdCheck CheckQuebecEntNumber(std::string_view text, int kw, ReturnType type, int taxYear);

}  // namespace kvw1z
