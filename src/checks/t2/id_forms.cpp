// The written form of a corporation's identifiers. Some are stored in upper case once they fit:
// these are the only checks that change a value.
#include "checks/shared/id_forms.h"

#include "checks/shared/id_numbers.h"
#include "checks/t2/chk_t2.h"
#include "keywords/store/value_table.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

constexpr LinkedForm kFormsOf28559[] = {
    {7, "9009999999", "900", 235, Between(2016, 2017)},
    {7, "9099999999", "90", 238, From(2018)},
    {{3, 5, 6, 36, 40}, "AA9999", "", 234, From(2016)},
};

// Gives a stored text the form of a picture that it fits, unless that would change its length.
void Normalise(std::string& text, std::string_view picture) {
  const std::optional<std::string> rewritten = ApplyPictureMask(IdentifierIn(text), picture);
  if (rewritten && rewritten->size() == text.size()) text = *rewritten;
}

void CheckFormsOfAllValues(Chk& chk) {
  for (const KwDataItem& value : ValuesWithCheckedForm()) {
    CheckSinOrPostalCode(chk, value, RefusedSins::kLeadingZero);
    const int kwNo = value.KwNo();
    if (IsOneOf(kwNo, {28159, 28706, 28750, 29000, 29012}) && !IsTrustNumberOrNa(value.value))
      chk.PostNode(kwNo == 28159 ? kNotice3 : kWarning6, value, kMsgWrongTrustNumber);
  }
}

// The companion is seven digits and two letters: the given ones, or any when none are given.
void CheckCompanionNumber(Chk& chk, const KwDataItem& value, std::string_view letters,
                          int message) {
  constexpr std::string_view kPicture = "1234567AA";
  if (!FitsPictureWith(IdentifierIn(value.companion), kPicture, 7, letters))
    chk.PostNode(kNotice3, value, message);
  Normalise(KwEdit(value).companion, kPicture);
}

bool IsLinkedFrom27778InRowOfCode5(const KwDataItem& value) {
  const KwDataItem* owner = Instance(value).Owner();
  return owner && owner->KwNo() == 27778 && Row(*owner).Number(21609) == 5;
}

void CheckCompanionNumbers(Chk& chk) {
  for (const KwDataItem& value : Values(27357)) CheckCompanionNumber(chk, value, "", 1130);
  for (const KwDataItem& value : Values(27408))
    if (IsOneOf(Row(value).Number(21609), {3, 5})) CheckCompanionNumber(chk, value, "MB", 1140);
  for (const KwDataItem& value : Values(28627))
    if (IsLinkedFrom27778InRowOfCode5(value)) CheckCompanionNumber(chk, value, "MB", 1169);
}

void CheckWithdrawnCodes(Chk& chk) {
  chk.RefuseCode(kNotice7, 21608, 5);
  chk.RefuseCode(kNotice7, 27483, 5);
  chk.RefuseCode(kError5, 28825, 5);
  if (g_TaxYear < 2019) return;
  chk.RefuseCode(kError5, 20760, 13);
  chk.RefuseCode(kError5, 20790, 17);
}

void CheckLengthsFrom2020(Chk& chk) {
  for (const int kwNo : {28911, 28912})
    for (const KwDataItem& value : Values(kwNo))
      if (value.companion.size() > 20) chk.PostNode(kNotice3, value, 265);
  chk.CheckEach(kWarning2, 22921, 266, [](std::string_view text) { return text.size() <= 10; });
}

// Ten digits, which a TQ account may follow.
void CheckNumber26585(Chk& chk, const KwDataItem& number) {
  constexpr std::string_view kAccountPicture = "1234567890TQ1234";
  const std::string_view text = IdentifierIn(number.value);
  if (FitsPictureWith(text, kAccountPicture, 10, "TQ"))
    Normalise(KwEdit(number).value, kAccountPicture);
  else if (!FitsPicture(text, kTenDigitPicture))
    chk.PostNode(kWarning2, number, kMsgWrongForm,
                 InLanguage("1234567890 or 1234567890TQ1234", "1234567890 ou 1234567890TQ1234"));
}

// Each value fits the picture, and has the picture's own two letters at that offset.
void CheckAccountForm(Chk& chk, int kwNo, std::string_view picture, size_t offset) {
  for (const KwDataItem& account : Values(kwNo))
    if (!FitsPictureWith(IdentifierIn(account.value), picture, offset, picture.substr(offset, 2)))
      chk.PostNode(kError1, account, kMsgWrongForm, picture);
}

// Code 1 of 25282 needs one of two accounts in its row.
void CheckAccountsOf25282(Chk& chk) {
  CheckAccountForm(chk, 29074, "123456789RP1234", 9);
  CheckAccountForm(chk, 26079, "NRA123456", 0);
  for (const KwDataItem& value : ValuesWithCode(25282, 1))
    if (!Row(value).HasAny({26079, 29074}))
      chk.PostKwAtNode(kError5, 26079, value, kMsgRequired, OrNames({29074}));
}

}  // namespace

void ChkT2::CheckIdFormats() {
  CheckFormsOfAllValues(*this);
  CheckCompanionNumbers(*this);
  for (const KwDataItem& number : Values(28559))
    CheckLinkedForm(*this, number, 26925, kFormsOf28559);
  CheckEach(kNotice7, 28383, 81, [](std::string_view text) { return text.size() == 9; });
  CheckWithdrawnCodes(*this);
  if (g_TaxYear < 2020) return;
  CheckLengthsFrom2020(*this);
  RefuseCode(kError5, 28407, 7);
  if (g_TaxYear >= 2021)
    for (const KwDataItem& number : Values(26585)) CheckNumber26585(*this, number);
  if (g_TaxYear >= 2023) RefuseCode(kError5, 27130, 7);
  if (g_TaxYear >= 2024) CheckAccountsOf25282(*this);
}

void ChkT2::CheckNumber28955() {
  CheckEach(kNotice3, 28955, kMsgWrongTrustNumber, IsTrustNumberOrNa);
}

}  // namespace kvw1z
