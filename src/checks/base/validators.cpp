/*
 * Tells whether an identification number has an acceptable form, by a picture first and check
 * digits after it, and picks the picture that an account number of a given type must fit. Nothing
 * is posted here: callers get the verdict or the picture and report for themselves. Many answers
 * turn on g_TaxYear, so the session's year must be set before a call.
 */
#include "checks/base/validators.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "sdk/session/session.h"
#include "sdk/text/check_digits.h"
#include "sdk/text/pictures.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

// With trailing blanks, which a picture lets pass.
constexpr size_t kMaxAccountLength = 19;

constexpr std::string_view kProgramCodes[] = {"RC", "RR", "RZ", "RT", "RA", "RD",
                                              "RE", "RG", "RM", "RN", "RP", "SL"};

// The limit bounds the trailing blanks: a picture of 15 characters leaves room for four of them,
// one of 18 for a single one.
bool IsAccountOfPicture(std::string_view text, std::string_view picture) {
  return text.size() <= kMaxAccountLength && !text.starts_with('0') && FitsPicture(text, picture);
}

// Nine digits are accepted in place of the short form, except in two keywords from 2016.
std::string OrNineDigits(std::string picture, int kw) {
  const bool shortFormOnly = (kw == 26746 || kw == 26747) && g_TaxYear >= 2016;
  return shortFormOnly ? picture : picture.append("|999999999");
}

std::string Type1Template(std::string_view value, int kw) {
  const char initial = ToUpper(CharAt(value, 0));
  // In these years the picture starts with the value's own letter, so "k123456" is held against
  // "K999999", and nine digits are no alternative.
  if (g_TaxYear >= 2003 && g_TaxYear <= 2007)
    return (IsLetter(initial) ? initial : 'A') + std::string("999999");
  return OrNineDigits(initial == 'B' ? "B123456" : "A123456", kw);
}

std::optional<std::string> Type8Template(std::string_view value) {
  if (g_TaxYear < 2024) return "1234567AA|123456789";
  // Also true of an empty value, so the picture below is asked only of a value with some other
  // character in it, such as a blank.
  if (std::ranges::all_of(value, IsLetterOrDigit)) return std::nullopt;
  return "123456789|AAAAAAAAA";
}

}  // namespace

bool IsValidBusinessNumber(std::string_view text, std::string_view program, NrPeRule nrPe) {
  // Decided before the digits are looked at; before 2006 the caller's rule has no effect.
  if (text == "NR" || text == "PE") return nrPe == kAllowNrPe || g_TaxYear < 2006;
  const std::string_view code = Slice(text, 9, 2);
  return IsAccountOfPicture(text, "123456789RC0001") && PassesLuhn(text.substr(0, 9)) &&
         std::ranges::count(kProgramCodes, code) > 0 && (program == kAnyProgram || code == program);
}

bool IsValidCheckDigit10(std::string_view text) { return PassesMod11(LeadingDigits(text)); }

bool IsValidProgramAccount10(std::string_view text, std::string_view program) {
  return IsAccountOfPicture(text, "1234567890 AA 0001") && IsValidCheckDigit10(text) &&
         Slice(text, 10, 4) == ' ' + std::string(program) + ' ';
}

IdCheck CheckQuebecEntNumber(std::string_view text, int kw) {
  return CheckQuebecEntNumber(text, kw, g_ReturnType, g_TaxYear);
}

std::optional<std::string> AccountNumberTemplate(int accountType, std::string_view value, int kw) {
  switch (accountType) {
    case 1: return Type1Template(value, kw);
    case 3:
    case 5: return "1234567AA";
    // Free before 2009, then the same as type 8, whose own forms change again in 2024.
    case 4: return g_TaxYear < 2009 ? std::nullopt : Type8Template(value);
    case 6: return g_TaxYear < 2003 ? "A12345" : OrNineDigits("999999", kw);
    case 7: return "1234567AA|123456789";
    case 8: return Type8Template(value);
    case 9: return "12345";
    case 10: return g_TaxYear < 2013 ? "123" : "123|1234|12345";
    default: return std::nullopt;
  }
}

bool IsValidSetupId10Mod11(std::string_view setting) {
  return setting.empty() || PassesMod11(setting);
}

bool IsValidSetupId7(std::string_view setting) {
  return setting.empty() ||
         (FitsPictureByPositions(setting, "A123456") && !setting.ends_with("00"));
}

// The check digit covers the last eight characters, without the prefix. The size is tested first
// because substr(2) throws on a text shorter than two.
bool IsValidSetupId10Prefixed(std::string_view setting) {
  return setting.empty() || (setting.size() == 10 && PassesLuhn(setting.substr(2)) &&
                             IsWordInList(setting.substr(0, 2), "11 22 33 88"));
}

}  // namespace kvw1z
