// What a partnership has to enter because of its other answers.
#include <algorithm>

#include "checks/shared/business_basics.h"
#include "checks/shared/filing_rows.h"
#include "checks/t5013/chk_t5013.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

// Under code 1 of 29646, an entry of 29649 with 29654 or 29659 needs 29115.
void Require29115(Chk& chk) {
  for (const KwDataItem& link : Values(29649)) {
    const Instance entry(link);
    const KwDataItem* cause = entry.First(entry.Has(29654) ? 29654 : 29659);
    if (cause && Row(link).HasCode(29646, 1)) chk.RequireInInstance(kError5, *cause, 29115);
  }
}

bool CallsFor29704(const KwDataItem& head) {
  if (IsOneOf(head.Code(), {1, 7, 8})) return Row(head).Has(29702);
  return head.Code() == 9 && Row(head).Has(29706);
}

// In Quebec, code 15 of 24150 and some rows of 20890 need 29704.
void Require29704(Chk& chk) {
  const bool isNeeded = KwHasCode(24150, 15) || std::ranges::any_of(Values(20890), CallsFor29704);
  if (isNeeded && FilesInQuebec() && KwIsBlank(29704)) chk.PostKw(kWarning6, 29704, kMsgRequired);
}

}  // namespace

void ChkT5013::CheckRequiredInfo() {
  for (const KwDataItem& quebec : ValuesWithCode(kw::Jurisdiction, kQuebec))
    RequireJurisdictionNumber(*this, quebec);
  RequireBusinessBasics(*this);
  if (g_TaxYear >= 2017) RequireTogether(*this, 27028, 29343);
  if (g_TaxYear < 2025) return;
  Require29115(*this);
  Require29704(*this);
}

// Some party has code 1: in 20530, or in both 25100 and 27350.
void ChkT5013::CheckCodeList20530() {
  const auto hasCode1Of27350 = [](const KwDataItem& party) { return Row(party).Code(27350) == 1; };
  if (!KwHasCode(20530, 1) && std::ranges::none_of(ValuesWithCode(25100, 1), hasCode1Of27350))
    PostKw(kNotice3, 20530, 1187);
}

// Code 7 of 20500 needs no basis for its allocation.
void ChkT5013::CheckMultiJurisdiction() {
  if (!KwHasCode(20500, 7)) RequireAllocation(*this, {20130, 20135});
}

}  // namespace kvw1z
