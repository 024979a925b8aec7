// The written form of a trust's identifiers.
#include "checks/shared/id_forms.h"

#include "checks/base/validators.h"
#include "checks/shared/id_numbers.h"
#include "checks/t3/chk_t3.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

// Binds the picture, so that the test has the one-argument shape that FormRule::isValid takes.
// IsTNumber also wants a T at position 0.
bool FitsTrustPicture(std::string_view text) { return FitsPicture(text, kTrustNumberPicture); }

bool IsTNumber(std::string_view text) { return FitsPictureWith(text, kTrustNumberPicture, 0, "T"); }
bool IsTNumberOrNa(std::string_view text) { return IsNa(text) || IsTNumber(text); }

// The T counts as a 3. What is no T-number has been reported for its form, and passes here.
bool HasTNumberCheckDigit(std::string_view text) {
  if (!IsTNumber(text)) return true;
  // IsTNumber has just matched the same picture, so the mask yields a value to dereference.
  // Without its hyphens, T12345678 is tested as 312345678.
  std::string digits = *ApplyPictureMask(text, kTrustNumberPicture);
  std::erase(digits, '-');
  digits.front() = '3';
  return IsValidSin(digits);
}

bool IsBusinessAccount(std::string_view text) {
  return FitsPicture(text, "123456782AA0001") && HasBusinessNumberRoot(text);
}

// RS has to stand at offset 10, straight after the ten digits that the check digit covers.
bool IsRsAccount(std::string_view text) {
  return FitsPictureWith(text, "1234567890RS0001", 10, "RS") && IsValidCheckDigit10(text);
}

bool IsNumber30800(std::string_view text) {
  // The last two of the seven characters may not both be zero: A123401 passes and A123400 fails.
  return FitsPicture(text, "A123456") && Slice(text, 5, 2) != "00";
}

constexpr std::string_view kPictureOf30493 = "AAA123456";
bool IsNumber30493(std::string_view text) { return FitsPicture(text, kPictureOf30493); }

// One test of form for a set of keywords in a span of tax years. The text goes into the message
// and stays empty where a rule sets none.
struct FormRule {
  Codes kws;
  bool (*isValid)(std::string_view text);
  ChkPostType type;
  int message;
  Interval years;
  std::string_view text;
};

// The trust numbers for which "NA" may stand in every year.
constexpr Codes kOptionalTrustNumbers = {30911, 30917, 30931, 31070, 31164, 31353};

// Every rule that fits the keyword and the year is tried, and each failure is posted, so the year
// spans of alternatives must not overlap. From 2021 a trust number without its T gets 494 alone,
// since HasTNumberCheckDigit lets it pass; with the T but a wrong check digit it gets 99 alone.
// 30887 has rows of its own there because it posts kError5 instead of kWarning6.
constexpr FormRule kFormRules[] = {
    {{kw::TrustNumber, 30887, 30519}, IsTrustNumberOrNa, kWarning6, 489, Before(2015)},
    {{kw::TrustNumber, 30887}, FitsTrustPicture, kError5, 494, Between(2015, 2020)},
    {30519, FitsTrustPicture, kError5, 494, From(2015)},
    {kw::TrustNumber, IsTNumber, kWarning6, 494, From(2021)},
    {kw::TrustNumber, HasTNumberCheckDigit, kWarning6, 99, From(2021)},
    {{30887, 31389, 31399}, IsTNumber, kError5, 494, From(2021)},
    {{30887, 31389, 31399}, HasTNumberCheckDigit, kError5, 99, From(2021)},
    {kOptionalTrustNumbers, IsTrustNumberOrNa, kWarning6, 489, Before(2021)},
    {kOptionalTrustNumbers, IsTNumberOrNa, kError5, 494, From(2021)},
    {kOptionalTrustNumbers, HasTNumberCheckDigit, kError5, 99, From(2021)},
    {30143, IsBusinessAccount, kError5, 865, From(2015)},
    {30881, IsRsAccount, kError5, 1170, From(2015)},
    {{30012, 30219, 30399, 30545, 30703, 30774}, IsValidCheckDigit10, kWarning6, 1120, From(2012)},
    {30476, IsValidCheckDigit10, kWarning6, 1120, From(2014)},
    {30800, IsNumber30800, kWarning6, 1171, From(2017)},
    {30493, IsNumber30493, kError1, kMsgWrongForm, From(2021), kPictureOf30493},
    {30903, IsIcAccount, kWarning6, kProgramIc.message, From(2016)},
};

// Both forms start in 2018, and their codes do not overlap.
constexpr LinkedForm kFormsOf30376[] = {
    {7, "9099999999", "90", 238, From(2018)},
    {{Between(3, 6), 8, 17, 19}, "AA9999", "", 234, From(2018)},
};

void CheckFormOfKeyword(Chk& chk, const KwDataItem& value) {
  const int kwNo = value.KwNo();
  for (const FormRule& rule : kFormRules)
    if (rule.kws.Contains(kwNo) && rule.years.Contains(g_TaxYear) && !rule.isValid(value.value))
      chk.PostNode(rule.type, value, rule.message, rule.text);
  // The form of 30376 hangs on 30313, which a FormRule cannot see because it gets only the text.
  if (kwNo == 30376) CheckLinkedForm(chk, value, 30313, kFormsOf30376);
}

}  // namespace

// Only values from ValuesWithCheckedForm reach kFormRules, so a rule for a keyword outside that
// selection would have no effect.
void ChkT3::CheckIdFormats() {
  for (const KwDataItem& value : ValuesWithCheckedForm()) {
    CheckSinOrPostalCode(*this, value, RefusedSins::kAllZeros);
    CheckFormOfKeyword(*this, value);
  }
}

}  // namespace kvw1z
