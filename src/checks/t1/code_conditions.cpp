// Codes and claims that need, or rule out, something elsewhere in the return or the family.
#include "checks/base/vocabulary.h"
#include "checks/shared/pair_rules.h"
#include "checks/shared/status_settings.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/client_facts.h"
#include "sdk/session/config_file.h"

namespace kvw1z {
namespace {

// Codes of 7004 need status 33. The program's settings decide for codes 3 to 5, and for no code.
void CheckStatusFor7004(Chk& chk) {
  constexpr int kStatus = 33;
  constexpr int kMessage = 579;
  if (!KwHasCode(14759, 2)) RequireReturnStatus(chk, 7004, 1, kStatus, kMessage);
  if (!DoSettingsCallForStatus('2')) return;
  if (KwIsBlank(7004) && !KwHasCode(kw::ReturnStatus, kStatus))
    chk.PostKw(kWarning2, 7004, kMessage);
  RequireReturnStatus(chk, 7004, {3, 4, 5}, kStatus, kMessage);
}

bool IsUnder18Today() {
  const std::string_view birthDate = GetKwText(kw::BirthDate);
  Date birthday = ParseDateText(birthDate);
  birthday.year = ToInt(Slice(birthDate, 6, 4)) + 18;
  return DateToDayNumber(birthday) > TodayDayNumber();
}

}  // namespace

// From 2019, some codes need a return status; from 2022, two amounts have a limit in their row.
void ChkT1::CheckCodes13552() {
  if (g_TaxYear < 2019) return;
  RequireReturnStatus(*this, 13552, {2, 6}, 40, 139);
  RequireReturnStatus(*this, 16457, 1, 53, 578);
  CheckStatusFor7004(*this);
  CheckWithinRowLimit(*this, 15829, 14090, 610);
  CheckWithinRowLimit(*this, 15909, 15908, 611);
}

// Code 3 needs a 12595 in its row.
void ChkT1::CheckKw12033() {
  for (const KwDataItem& code : Values(12033))
    if (code.Number() == 3 && !Row(code).Has(12595)) PostNode(kWarning2, code, 676);
}

// Code 1 of 12574 rules out 14298 and 14299.
void ChkT1::CheckKw14298() {
  if (KwHasCode(12574, 1) && (KwHasValue(14298) || KwHasValue(14299)))
    PostKw(kWarning2, 14298, 866);
}

// From 2018, one firm wants 15918 with codes 26 and 115 of 12512.
void ChkT1::CheckKw15918() {
  if (g_TaxYear >= 2018 && KwHasCode(12512, {26, 115}) && KwIsBlank(15918) &&
      IsFirmEdition(kFenwarrowEdition))
    PostKw(kError1, 15918, 795);
}

// From 2019, codes 1 and 2 of 16596 need status 60.
void ChkT1::CheckCode12502With16596() {
  if (g_TaxYear >= 2019) RequireReturnStatus(*this, 16596, {1, 2}, 60, 577);
}

// From 2019, codes 4 and 5 of 16048 need code 49 of 16061.
void ChkT1::CheckKw16048() {
  const KwDataItem* cause = KwFindCode(16048, {4, 5});
  if (g_TaxYear >= 2019 && cause && !KwHasCode(16061, 49)) PostNode(kWarning2, *cause, 263);
}

// Up to 2000, codes 2 and 5 of 12419 need 12716.
void ChkT1::CheckKw12419() {
  if (g_TaxYear <= 2000 && KwHasCode(12419, {2, 5}) && KwIsBlank(12716))
    PostKw(kWarning2, 12419, 639);
}

// Code 10 of 7004 is always reported.
void ChkT1::CheckKw7004() {
  if (const KwDataItem* value = KwFindCode(7004, 10)) PostNode(kWarning2, *value, 987);
}

// In Quebec, a 13301 beside code 1 of 12508 needs a 14096.
void ChkT1::CheckKw13301() {
  const KwDataItem* cause = KwFindCode(12508, 1);
  if (IsQuebecReturn() && cause && Row(*cause).Has(13301) && !Row(*cause).Has(14096))
    PostNode(kWarning2, *cause, 433);
}

// Only one of two partners makes each of these claims.
void ChkT1::CheckKw14038() {
  if (KwHasValue(14038) && g_PartnerFacts.has14038) PostKw(kWarning2, 14038, 973);
  if (KwHasValue(15043) && g_PartnerFacts.has15043) PostKw(kError5, 15043, 77);
  if (KwHasValue(15085) && g_PartnerFacts.has15085) PostKw(kError5, 15085, 77);
}

// Before 2014, the firm editions keep codes 1 and 2 of 12503 for clients who are 18 by today.
void ChkT1::CheckUnder18() {
  const KwDataItem* value = KwFindCode(12503, KwHasCode(12503, 1) ? 1 : 2);
  if (g_TaxYear >= 2014 || !value || !IsUnder18Today()) return;
  if (IsFirmEdition(kQuorvelEdition) || IsFirmEdition(kFenwarrowEdition))
    PostNode(kError1, *value, 992);
}

}  // namespace kvw1z
