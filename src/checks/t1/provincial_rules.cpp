// Rules that depend on the province of residence.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

constexpr int kOntario = 6;

// Up to 2009, a resident of 16 to 18 needs code 15 of 14262.
void CheckInOntario(Chk& chk) {
  if (g_TaxYear <= 2009 && Between(16, 18).Contains(GetAgeInTaxYear()) && !KwHasCode(14262, 15))
    chk.PostKw(kWarning2, 14262, 984);
}

// Codes 3 and 4 of 17038 are for Ontario, and 13187 is not for province 10.
void CheckOutsideOntario(Chk& chk) {
  for (const KwDataItem& code : Values(17038))
    if (IsOneOf(code.Number(), {3, 4}))
      chk.PostNode(kWarning2, code, code.Number() == 3 ? 633 : 636);
  if (KwCode(kw::Province) != 10) return;
  for (const KwDataItem& value : Values(13187)) chk.PostNode(kWarning2, value, 634);
}

// A member needs 13413 unless the partner has one of the codes 14 to 16 in 13990, and then may
// not have it.
void Check13413AgainstPartner(Chk& chk, const PartnerFacts& partner) {
  if (KwIsBlank(13413) && !partner.kw13990Is14to16)
    chk.PostKw(g_TaxYear < 2003 ? kWarning6 : kError5, 13413, 401);
  if (KwHasValue(13413) && partner.kw13990Is14to16) chk.PostKw(kWarning2, 13413, 402);
}

// 13990 is for one partner only, and not after a change of status 4. Its codes 14 to 16 rule out
// the partner's 13413.
void Check13990AgainstPartner(Chk& chk, const PartnerFacts& partner) {
  const bool hasOwn = KwHasValue(13990);
  const bool hasChange4 = partner.partnerFlag || KwHasCode(kw::StatusChange, 4);
  if (hasOwn && partner.has13990or14056) chk.PostKw(kWarning2, 13990, 403);
  if ((hasOwn || partner.has13990or14056) && hasChange4) chk.PostKw(kWarning2, 13990, 405);
  if (partner.has13413 && IsOneOf(KwCode(13990), {14, 15, 16})) chk.PostKw(kWarning2, 13990, 404);
}

// Code 11 of 13413 and code 1 of 13414 need 13415.
void Require13415(Chk& chk) {
  const KwDataItem* cause = KwFindCode(13413, 11);
  if (!cause) cause = KwFindCode(13414, 1);
  if (cause && KwIsBlank(13415)) chk.PostKwRow(kWarning2, 13415, cause->row, 406);
}

}  // namespace

// Over the age of 16, 13706 needs 6001. In Quebec it needs 14589, and that needs 11019 or 14080.
void ChkT1::CheckKw13706() {
  if (GetAgeInTaxYear() > 16 && IsAbove(KwSum(13706), 1) && KwIsBlank(6001))
    PostKw(kWarning2, 13706, 950);
  if (!IsQuebecReturn()) return;
  if (g_TaxYear >= 2004)
    for (const KwDataItem& amount : Values(13706)) RequireInRow(kWarning2, amount, 14589, 42);
  for (const KwDataItem& amount : Values(14589))
    if (!Row(amount).Has(14080)) RequireInRow(kWarning2, amount, 11019, 41);
}

// In every province, 14403 may not be negative under code 8 of 14284.
void ChkT1::CheckKw17038() {
  if (KwCode(kw::Province) == kOntario)
    CheckInOntario(*this);
  else
    CheckOutsideOntario(*this);
  for (const KwDataItem& code : Values(14284))
    if (code.Number() == 8 && IsAbove(0, Row(code).Sum(14403))) PostNode(kWarning2, code, 969);
}

// Codes 1 and 3 of 12574 rule out 13413; otherwise it is asked of adults in Quebec from 1997.
void ChkT1::CheckPartnerKw13413() {
  if (KwHasCode(12574, {1, 3})) {
    if (KwHasValue(13413)) PostKw(kWarning2, 13413, 410);
    return;
  }
  if (g_TaxYear < 1997 || !IsQuebecReturn() || !KwIsBlank(12174) || GetAgeInTaxYear() < 18) return;
  Check13413AgainstPartner(*this, g_PartnerFacts);
  Check13990AgainstPartner(*this, g_PartnerFacts);
  if (g_TaxYear == 1997) Require13415(*this);
}

}  // namespace kvw1z
