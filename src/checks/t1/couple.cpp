// The return of a head or a spouse agrees with what the partner's stored records say.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "checks/t1/family_status.h"

namespace kvw1z {
namespace {

std::string WithoutSeparators(std::string_view sin) {
  return std::string(Slice(sin, 0, 3)).append(Slice(sin, 4, 3)).append(Slice(sin, 8, 3));
}

// Partners have different SINs, unless neither has a real one.
void CheckSinsDiffer(Chk& chk) {
  const std::string sin = WithoutSeparators(GetKwText(kw::Sin));
  const bool isReal = sin.find_first_not_of("0 ") != std::string::npos;
  if (isReal && sin == WithoutSeparators(g_PartnerFacts.partnerSin))
    chk.PostKw(kError1, kw::Sin, 215);
}

// A head with a spouse in the family has a status that allows for one.
void CheckStatusOfHead(Chk& chk, const FamilyStatus& head) {
  if (head.IsPartnered()) return;
  if (!head.ChangedInTaxYear()) return chk.PostKw(kError1, kw::MaritalStatus, 975);
  if (head.marital != 5) chk.PostKw(g_TaxYear < 2002 ? kWarning2 : kError1, kw::MaritalStatus, 978);
}

void CheckHeadOfSpouse(Chk& chk, const FamilyStatus& head) {
  CheckStatusOfHead(chk, head);
  if (KwHasCode(12508, {1, 2})) chk.PostKw(kWarning2, 12508, 976);
}

// When the spouse's record is flagged, a head who had a partner in the year says so in 12508.
void CheckHeadOfFlaggedSpouse(Chk& chk, const FamilyStatus& head) {
  const bool changeEndedIt =
      head.ChangeLedToStatus3Or4() || (head.marital == 5 && head.changes.Has(kChange9));
  const bool hadPartner = head.IsPartnered() || (head.ChangeIsOfTaxYear() && changeEndedIt);
  if (hadPartner && !KwHasCode(12508, {1, 2})) chk.PostKw(kWarning2, 12508, 979);
}

// The head's status allows for a spouse, and neither of the two has code 1 or 2 in 12508.
void CheckSpouseOfHead(Chk& chk, const FamilyStatus& spouse) {
  const PartnerFacts& head = g_PartnerFacts;
  const bool isExempt = (spouse.relationship == 15 && g_TaxYear < 2002) || head.partner705 == 15;
  if (!isExempt && !IsOneOf(head.partner701, {1, 2, 7}) && !spouse.ChangedInTaxYear())
    chk.PostKw(kError1, kw::MaritalStatus, 975);
  if (head.kw12508Is1or2) chk.PostKw(kWarning2, 14431, 977);
  if (KwHasCode(12508, {1, 2})) chk.PostKw(kWarning2, 12508, 980);
}

bool FirstChangeIs4() {
  const KwDataItem* change = KwFirstNode(kw::StatusChange);
  return change && change->Number() == 4 && !Row(*change).HasCode(14551, 5);
}

// Marital status 5 on one return and a change of code 4 on the other go together.
void CheckStatus5(Chk& chk, const FamilyStatus& member, bool isNotToBeProcessed) {
  const PartnerFacts& partner = g_PartnerFacts;
  if (partner.partnerFlag && member.marital != 5 && !member.hasChange)
    chk.PostKw(kError1, kw::MaritalStatus, 456);
  if (partner.partner701 == 5 && !member.hasChange && !isNotToBeProcessed)
    chk.PostKw(kError1, kw::MaritalStatus, 457);
  if (member.marital == 5 && !partner.partnerFlag && !partner.statusFlag)
    chk.PostKw(kWarning2, kw::MaritalStatus, 459);
  if (FirstChangeIs4() && !partner.partnerFlag && partner.partner701 != 5)
    chk.PostKw(kWarning2, kw::StatusChange, 458);
}

}  // namespace

void ChkT1::CheckCouple(bool isNotToBeProcessed) {
  const FamilyStatus member;
  if (!member.IsInCouple()) return;
  CheckSinsDiffer(*this);
  if (member.role == ROLE_SPS) {
    if (!isNotToBeProcessed) CheckSpouseOfHead(*this, member);
  } else if (g_PartnerFacts.statusFlag) {
    CheckHeadOfFlaggedSpouse(*this, member);
  } else {
    CheckHeadOfSpouse(*this, member);
  }
  if (!member.EitherHasRelationship15()) CheckStatus5(*this, member, isNotToBeProcessed);
  if (Row(1).HasCode(14002, 8)) PostKw(kWarning2, 14002, 400);
}

}  // namespace kvw1z
