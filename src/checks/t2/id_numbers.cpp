// The identification numbers of the corporation, and of the businesses that its schedules name.
#include "checks/shared/id_numbers.h"

#include <algorithm>

#include "checks/base/validators.h"
#include "checks/shared/filing_rows.h"
#include "checks/shared/id_forms.h"
#include "checks/t2/chk_t2.h"
#include "sdk/text/pictures.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

// Fixes both options of IsValidBusinessNumber, because a table row holds a test that takes the
// text alone.
bool IsFilersBusinessNumber(std::string_view text) {
  return IsValidBusinessNumber(text, kAnyProgram, kRefuseNrPe);
}

// "1-ABC-1234-5", with one to five letters.
bool IsOldQuebecNumber(std::string_view text) {
  // Seven characters reach through the fifth letter of the longest name, and substr accepts a
  // shorter text, so no length test is needed.
  const size_t letters = std::ranges::count_if(text.substr(0, 7), IsLetter);
  // The picture gets one X for each letter found: "1-ABC-1234-5" has three, which gives
  // "9-XXX-9999-9". With no letters, or more than five, it falls back to five.
  const std::string name(letters >= 1 && letters <= 5 ? letters : 5, 'X');
  return FitsPictureByPositions(text, "9-" + name + "-9999-9");
}

// These prefixes are those of enterprise numbers, which are easily entered in the account's place.
bool LacksEnterprisePrefix(std::string_view text) {
  // True lets the number pass: a text that starts with 12 is accepted, one that starts with 11 is
  // refused.
  return !IsWordInList(text.substr(0, 2), "11 22 33 88");
}

// When kMost is left out the length is exact, as for the seven digits of 27007. An empty text
// fails in each use below, since kFewest is at least 1.
template <size_t kFewest, size_t kMost = kFewest>
bool IsDigits(std::string_view text) {
  return text.size() >= kFewest && text.size() <= kMost && IsAllDigits(text);
}

bool IsMod10Number(std::string_view text) { return CheckMod10Number(text) == IdCheck::kValid; }
bool IsBareMod10Number(std::string_view text) { return IsAllDigits(text) && IsMod10Number(text); }

// Several rows may test one number. In 2018 a Quebec number goes through both IsIcAccount and
// LacksEnterprisePrefix, while in 2001 only IsOldQuebecNumber applies, so the years of a new row
// must be set against those of its neighbours.
constexpr JurisdictionNumber kJurisdictionNumbers[] = {
    {kFederal, {kw::BusinessNumber, IsFilersBusinessNumber, kNotice3, 1032, From(2000)}},
    {kQuebec, {kw::JurisdictionNumber, IsOldQuebecNumber, kWarning2, 1030, Between(2000, 2002)}},
    {kQuebec, {kw::JurisdictionNumber, IsIcAccount, kError1, kProgramIc.message, From(2003)}},
    {kQuebec, {kw::JurisdictionNumber, LacksEnterprisePrefix, kError1, 997, From(2017)}},
    {9, {27007, IsDigits<7>, kWarning2, 1111, From(2002)}},
    {9, {kw::JurisdictionNumber, IsDigits<1, 9>, kNotice7, 78, From(2003)}, FindingPlace::kValue},
    {9, {27365, IsDigits<9>, kWarning2, 1135}, FindingPlace::kValue},
    {12,
     {kw::JurisdictionNumber, IsBareMod10Number, kNotice3, 1030, From(2001)},
     FindingPlace::kValue},
};

// Each keyword has a message of its own, so a finding tells which of them holds the number.
constexpr Field kScheduleBusinessNumbers[] = {
    {20600, 1033}, {22146, 1034}, {22201, 1035}, {21700, 1036},
    {20400, 1037}, {26195, 1038}, {20705, 1039}, {26593, 1040},
    {28070, 1041}, {28545, 1042}, {28749, 1043}, {23116, 1044, From(2022)},
};

// The modulus test of 21703 and 23093 lacks the digits-only condition that jurisdiction 12 adds in
// its row above.
constexpr NumberRule kOtherNumbers[] = {
    {26293, IsAnyBusinessNumber, kError1, 1109, From(2009)},
    {27049, IsAnyBusinessNumber, kError1, 1109, From(2018)},
    {26598, IsAnyBusinessNumber, kWarning2, 99, From(2018)},
    {28635, IsTrustNumberOrNa, kWarning6, kMsgWrongTrustNumber, From(2022)},
    {21703, IsMod10Number, kWarning2, 1030, From(2001)},
    {23093, IsMod10Number, kWarning2, 1030, From(2001)},
};

// Findings about 23030 come between those of these two tables.
constexpr ProgramAccount kEarlierAccounts[] = {
    {27339, kProgramIc},
    {21701, kProgramIc},
    {27341, kProgramSp},
    {22860, kProgramIc},
    {27342, kProgramIc},
    {27211, kProgramSp},
    {20601, kProgramIc},
    {27522, kProgramIc},
    {27671, kProgramIc},
    {27772, kProgramSp},
    {27074, kProgramIc, From(2011)},
    {28310, {"RS", 1163}, From(2003), kError1},
    {28594, kProgramSp},
};
constexpr ProgramAccount kLaterAccounts[] = {
    {23114, kProgramSp, From(2022)},
    {23115, kProgramIc, From(2022)},
    {27145, kProgramIc, From(2023)},
};

// From 2012, the first value of each of these keywords is an RZ account.
void CheckRzAccounts(Chk& chk) {
  if (g_TaxYear < 2012) return;
  for (const int kwNo : {28449, 22800})
    if (const KwDataItem* account = KwFirstNode(kwNo); account && !IsRzAccount(account->value))
      chk.PostNode(kError5, *account, 1002);
}

void CheckTenDigitNumber(Chk& chk, const KwDataItem& number) {
  // The form comes first and a misfit ends the check, so IsValidCheckDigit10 receives only text
  // that fits the picture, and a number gets at most one finding.
  if (!FitsPicture(number.value, kTenDigitPicture)) return chk.PostNode(kWarning6, number, 1172);
  if (!IsValidCheckDigit10(number.value)) chk.PostNode(kWarning6, number, 1120);
}

// The keyword that links to the number decides what kind of number it is.
void CheckNumber23030(Chk& chk, const KwDataItem& number) {
  const int linkingKw = Instance(number).OwnerKwNo();
  if (linkingKw == 28408) return CheckTenDigitNumber(chk, number);
  // The program supplies both the code to test and the message: a number linked from 28181 is held
  // to kProgramSp, the rest to kProgramIc.
  const AccountProgram& program = linkingKw == 28181 ? kProgramSp : kProgramIc;
  if (!IsValidProgramAccount10(number.value, program.code))
    chk.PostNode(kWarning6, number, program.message);
}

void CheckQuebecAccounts(Chk& chk) {
  CheckProgramAccounts(chk, kEarlierAccounts);
  // The tables carry years for their own rows; 23030 is in neither, so its year is tested here.
  if (g_TaxYear >= 2016)
    for (const KwDataItem& number : Values(23030)) CheckNumber23030(chk, number);
  CheckProgramAccounts(chk, kLaterAccounts);
}

}  // namespace

// Findings come in the order of these calls. Rules in tables carry their own years and
// CheckRzAccounts tests its own, but the Quebec enterprise numbers and 28338 have their first year
// set here.
void ChkT2::CheckIdNumbers() {
  CheckJurisdictionNumbers(*this, kJurisdictionNumbers);
  CheckScheduleBusinessNumbers(*this, kScheduleBusinessNumbers);
  CheckRzAccounts(*this);
  CheckNumbers(*this, kOtherNumbers);
  CheckQuebecAccounts(*this);
  if (g_TaxYear >= 2004)
    CheckQuebecEntNumbers(*this, {kw::QuebecEnterpriseNumber, 21903, 20602, 27073, 27338, 22555,
                                  27670, 27771, 28592, 28593, 26521});
  if (g_TaxYear >= 2013) CheckEach(kWarning6, 28338, 1120, HasCheckDigitIfTenDigits);
  CheckBusinessNumbersFrom2021(*this, {28999, 29011});
}

}  // namespace kvw1z
