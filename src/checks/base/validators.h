// Validators of the identification numbers that the checks of several return types meet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/text/identifiers.h"

namespace kvw1z {

inline constexpr std::string_view kAnyProgram;

// Whether "NR" and "PE" may stand in place of a business number. Before 2006 they always may.
enum NrPeRule { kRefuseNrPe, kAllowNrPe };

// "123456782RC0001": nine digits with their check digit, the first not 0, then a known program
// code, which must be `program` unless that is kAnyProgram, and four digits.
bool IsValidBusinessNumber(std::string_view text, std::string_view program, NrPeRule nrPe);

// The text begins with exactly ten digits, the last of them their modulus-11 check digit.
bool IsValidCheckDigit10(std::string_view text);

// "1234567892 IC 0001": ten such digits, the first not 0, then `program` and four digits.
bool IsValidProgramAccount10(std::string_view text, std::string_view program);

// CheckQuebecEntNumber for the session's return type and tax year.
IdCheck CheckQuebecEntNumber(std::string_view text, int kw);

// The picture that `value`, held by keyword `kw`, must fit as an account number of the given type
// in the session's tax year. Nothing when any form will do.
std::optional<std::string> AccountNumberTemplate(int accountType, std::string_view value, int kw);

// The identifiers in the program's settings; each may be left empty.
bool IsValidSetupId10Mod11(std::string_view setting);
bool IsValidSetupId7(std::string_view setting);
bool IsValidSetupId10Prefixed(std::string_view setting);

}  // namespace kvw1z
