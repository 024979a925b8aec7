/*
 * Applies tests of identification numbers to the values of given keywords and posts those that
 * fail. Callers pass tables or lists of keywords; the tables are first narrowed to the rows of the
 * tax year. The small predicates take only a text, so that they can stand in a NumberRule as well
 * as be passed to CheckEach.
 */
#include "checks/shared/id_numbers.h"

#include "checks/base/validators.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

// The outcome of the test selects both severity and message. The return type can change the
// messages for a wrong form and a wrong third digit, and the severity of a wrong prefix; a wrong
// check digit is the same for all.
void CheckQuebecNumber(Chk& chk, const KwDataItem& number, const QuebecNumberPosts& posts) {
  switch (CheckQuebecEntNumber(number.value, number.KwNo())) {
    case IdCheck::kValid: return;
    case IdCheck::kWrongForm: return chk.PostNode(kError5, number, posts.wrongForm);
    case IdCheck::kWrongCheckDigit: return chk.PostNode(kError5, number, 1144);
    case IdCheck::kWrongPrefix: return chk.PostNode(posts.typeOfWrongPrefix, number, 1145);
    case IdCheck::kWrongThirdDigit: return chk.PostNode(kWarning6, number, posts.wrongThirdDigit);
  }
}

}  // namespace

void CheckNumbers(Chk& chk, std::span<const NumberRule> rules) {
  for (const NumberRule& rule : InTaxYear(rules))
    chk.CheckEach(rule.type, rule.kw, rule.message, rule.isValid);
}

bool IsAnyBusinessNumber(std::string_view text) {
  return IsValidBusinessNumber(text, kAnyProgram, kAllowNrPe);
}

bool IsRzAccount(std::string_view text) { return IsValidBusinessNumber(text, "RZ", kAllowNrPe); }

bool HasBusinessNumberRoot(std::string_view text) {
  // Only the first nine characters are tested, with the check that social insurance numbers use;
  // whatever follows them is ignored.
  return IsValidSin(Slice(text, 0, 9)) && !text.starts_with('0');
}

bool HasCheckDigitIfTenDigits(std::string_view text) {
  // The check digit matters only once the form fits: a text of five digits passes, and one of ten
  // digits must have the right check digit.
  return !FitsPicture(text, kTenDigitPicture) || IsValidCheckDigit10(text);
}

void CheckScheduleBusinessNumbers(Chk& chk, std::span<const Field> fields) {
  if (g_TaxYear < 2000) return;
  // Failures in 2000 and 2001 are notices; from 2002 they are errors.
  const ChkPostType type = g_TaxYear < 2002 ? kNotice3 : kError1;
  for (const Field& field : InTaxYear(fields))
    chk.CheckEach(type, field.kw, field.message, IsAnyBusinessNumber);
}

void CheckBusinessNumbersFrom2021(Chk& chk, std::initializer_list<int> kwNos) {
  if (g_TaxYear < 2021) return;
  for (const int kwNo : kwNos) chk.CheckEach(kError5, kwNo, 646, IsAnyBusinessNumber);
}

bool IsIcAccount(std::string_view text) { return IsValidProgramAccount10(text, kProgramIc.code); }

void CheckProgramAccounts(Chk& chk, std::span<const ProgramAccount> accounts) {
  for (const ProgramAccount& account : InTaxYear(accounts))
    chk.CheckEach(account.type, account.kw, account.program.message, [&](std::string_view text) {
      // The code comes from the table row, which a plain NumberRule test could not receive.
      return IsValidProgramAccount10(text, account.program.code);
    });
}

void CheckQuebecEntNumbers(Chk& chk, std::initializer_list<int> kwNos,
                           const QuebecNumberPosts& posts) {
  for (const int kwNo : kwNos)
    for (const KwDataItem& number : Values(kwNo)) CheckQuebecNumber(chk, number, posts);
}

}  // namespace kvw1z
