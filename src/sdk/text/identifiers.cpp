#include "sdk/text/identifiers.h"

#include <string>

#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/text/check_digits.h"
#include "sdk/text/pictures.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

IdCheck CheckLuhn(std::string_view digits) {
  return PassesLuhn(digits) ? IdCheck::kValid : IdCheck::kWrongCheckDigit;
}

std::string WithoutSinSeparators(std::string_view sin) {
  return std::string(Slice(sin, 0, 3)).append(Slice(sin, 4, 3)).append(Slice(sin, 8, 3));
}

std::string_view QuebecPrefixes(int kw, ReturnType type, int taxYear) {
  const bool isT2Kw20031 = type == RT_T2 && kw == 20031;
  if (isT2Kw20031 && taxYear == 2017) return "11";
  if (taxYear >= 2018 && (isT2Kw20031 || (type == RT_T1 && kw == 14554))) return "11 22 33 88";
  return "11 22 33";
}

bool NeedsThirdDigitFrom4(std::string_view prefix, int kw, ReturnType type, int taxYear) {
  if (type == RT_T1) return kw == 14734;
  return type == RT_T2 && kw == 20031 && taxYear >= 2017 && prefix == "11";
}

}  // namespace

IdCheck CheckSin(std::string_view text) {
  const std::optional<std::string> sin = ApplyPictureMask(text, kSinPicture);
  return sin ? CheckLuhn(WithoutSinSeparators(*sin)) : IdCheck::kWrongForm;
}

int SinTextToNumber(std::string_view text) {
  const std::string digits =
      IsDigit(CharAt(text, 3)) ? std::string(text.substr(0, 9)) : WithoutSinSeparators(text);
  return ToInt(LeadingDigits(TrimLeft(digits)));
}

IdCheck CheckMod10Number(std::string_view text) {
  std::string digits(TrimLeft(text));
  if (const size_t hyphen = digits.find('-'); hyphen != std::string::npos) digits.erase(hyphen, 1);
  if ((digits.size() != 9 && digits.size() != 10) || !IsAllDigits(digits))
    return IdCheck::kWrongForm;
  return CheckLuhn(digits);
}

bool HasValidMod10CheckDigit(std::string_view text) {
  if (text.size() <= 2 || !IsDigit(text.back())) return false;
  std::string digits(text.substr(text.find_last_not_of("0123456789") + 1));
  // A zero adds nothing to the sum, and moves the doubling onto the even offsets.
  if (text.size() % 2 != 0) digits.insert(digits.size() - 1, "0");
  return PassesLuhn(digits);
}

IdCheck CheckQuebecEntNumber(std::string_view text, int kw, ReturnType type, int taxYear) {
  if (text.size() != 10 || !IsAllDigits(text)) return IdCheck::kWrongForm;
  if (!PassesLuhn(text.substr(2))) return IdCheck::kWrongCheckDigit;
  const std::string_view prefix = text.substr(0, 2);
  if (!IsWordInList(prefix, QuebecPrefixes(kw, type, taxYear))) return IdCheck::kWrongPrefix;
  if (text[2] < '4' && NeedsThirdDigitFrom4(prefix, kw, type, taxYear))
    return IdCheck::kWrongThirdDigit;
  return IdCheck::kValid;
}

}  // namespace kvw1z
