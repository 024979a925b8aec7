// Who the member is: name, province, relationship and marital status, and what each role asks for.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "checks/t1/family_status.h"
#include "sdk/text/identifiers.h"

namespace kvw1z {
namespace {

void RequireKw(Chk& chk, ChkPostType type, int kwNo, int message) {
  if (KwIsBlank(kwNo)) chk.PostKw(type, kwNo, message);
}

bool ChangeContradictsStatus(const FamilyStatus& member) {
  const auto leadsElsewhere = [&](StatusChangeFlag change, int status) {
    return member.changes.Has(change) && member.marital != status;
  };
  return leadsElsewhere(kChange1or6or7, 2) || leadsElsewhere(kChange3, 3) ||
         leadsElsewhere(kChange2, 4) || leadsElsewhere(kChange8, 7);
}

// The marital status is given, and is the one to which its latest change leads.
void CheckMaritalStatus(Chk& chk, const FamilyStatus& member) {
  if (member.marital == 0) return chk.PostKw(kError5, kw::MaritalStatus, 174);
  if (member.marital == 5) return;
  if (ChangeContradictsStatus(member)) chk.PostKw(kWarning2, kw::MaritalStatus, 936);
  if (member.changes.Has(kChange1or6or7) && member.relationship == 15)
    chk.PostKw(kWarning2, kw::Relationship, 386);
}

// A spouse's status suits the relationship, and the head's record is not flagged.
void CheckSpouse(Chk& chk, const FamilyStatus& spouse) {
  if (IsOneOf(g_PartnerFacts.partner701, kPartneredStatus) && spouse.relationship == 2 &&
      !spouse.IsPartnered() && spouse.marital != 5 && !spouse.hasChange)
    chk.PostKw(kError1, kw::MaritalStatus, 182);
  if (spouse.relationship == 15 && spouse.marital == 1) chk.PostKw(kError1, kw::MaritalStatus, 967);
  if (g_PartnerFacts.statusFlag) chk.PostKw(kWarning2, kw::Relationship, 983);
}

// A head who has a partner has a spouse in the family, or says in 12508 that there is none to add.
void CheckHeadHasSpouse(Chk& chk, const FamilyStatus& head) {
  if (!head.IsPartnered() || g_PartnerFacts.partnerId != 0 || g_ClientCtx.newMember) return;
  const bool isStillPartnered =
      !head.hasChange || head.changes.Has(kChange1or6or7) || head.changes.Has(kChange8);
  if (isStillPartnered && !KwHasCode(12508, 1)) chk.PostKw(kWarning2, kw::MaritalStatus, 194);
}

// These changes of the tax year need a spouse whose record is not flagged, or a code of 12508.
void CheckChangeHasSpouse(Chk& chk, const FamilyStatus& head) {
  if (g_PartnerFacts.partnerId != 0 && !g_PartnerFacts.statusFlag) return;
  if (head.ChangeIsOfTaxYear() && (head.changes.Has(kChange9) || head.ChangeLedToStatus3Or4()) &&
      !KwHasCode(12508, {1, 2}))
    chk.PostKw(kWarning2, kw::StatusChange, 981);
}

void CheckHead(Chk& chk, const FamilyStatus& head) {
  RequireKw(chk, kError1, kw::Sin, 180);
  RequireKw(chk, kError1, kw::Language, 177);
  CheckHeadHasSpouse(chk, head);
  CheckChangeHasSpouse(chk, head);
}

// The keywords of dependants are theirs alone; 14720 is open to all in some provinces.
void RefuseKeywordsOfDependants(Chk& chk) {
  for (const int kwNo : {13706, 13749, 14409})
    if (KwHasValue(kwNo)) chk.PostKw(kError1, kwNo, 200);
  const Codes openProvinces = g_TaxYear < 2021 ? Codes{7} : Codes{7, 2};
  if (KwHasValue(14720) && !IsOneOf(KwCode(kw::Province), openProvinces))
    chk.PostKw(kError1, 14720, 200);
}

bool RelationshipContradicts702(int relationship) {
  switch (KwCode(702)) {
    case 1: return IsOneOf(relationship, {4, 6, 7, 10, 11, 14, 16, 22, 23});
    case 2: return IsOneOf(relationship, {3, 5, 8, 9, 12, 13, 17, 21, 24});
    default: return false;
  }
}

// The keyword that keeps the member from code 1 of 7008, or 7008 itself; nothing when it is
// allowed.
std::optional<int> ObstacleTo7008(const FamilyStatus& member) {
  if (member.relationship != 1) return kw::Relationship;
  if (member.IsPartnered()) return kw::MaritalStatus;
  if (IsQuebecReturn() && KwIsBlank(12819) && KwIsBlank(12174)) return std::nullopt;
  return KwHasValue(12819) ? 12819 : 7008;
}

}  // namespace

void ChkT1::CheckIdentification() {
  const FamilyStatus member;
  CheckMaritalStatus(*this, member);
  if (g_TaxYear >= 2008 && member.role != ROLE_SPS) RequireKw(*this, kError5, kw::FirstName, 137);
  if (KwCode(kw::Province) == 0) PostKw(kError5, kw::Province, 176);
  if (KwCode(702) == 0) PostKw(kError1, 702, 175);
  if (member.role == ROLE_SPS) CheckSpouse(*this, member);
  if (member.role == ROLE_HH) CheckHead(*this, member);
}

// Code 1 is for a head in Quebec who has no partner, and neither 12819 nor 12174.
void ChkT1::CheckKw7008() {
  if (KwCode(7008) != 1) return;
  if (const std::optional<int> obstacle = ObstacleTo7008({})) PostKw(kWarning2, *obstacle, 931);
}

// Codes 1 and 4 do not go with marital status 1.
void ChkT1::CheckKw12508() {
  if (KwNumber(kw::MaritalStatus) != 1 || GetRelationshipCode() == 15) return;
  for (const KwDataItem& value : Values(12508))
    if (IsOneOf(value.Number(), {1, 4})) return PostNode(kWarning2, value, 923);
}

// A dependant accounts for a partner, and has a relationship that goes with the code of 702.
void ChkT1::CheckDependant() {
  const FamilyStatus member;
  if (!member.IsDependant()) return RefuseKeywordsOfDependants(*this);
  if (member.IsPartnered() && !KwHasCode(12508, 1) && !KwHasValue(13150))
    PostKw(kError1, kw::MaritalStatus, 769);
  if (RelationshipContradicts702(member.relationship)) PostKw(kError1, kw::Relationship, 170);
}

// Some entries need a partner, at least for some of the year.
void ChkT1::CheckEntriesWithoutPartner() {
  const FamilyStatus member;
  const bool sharesKw702 = member.IsInCouple() && KwCode(702) == g_PartnerFacts.partner702;
  if (!IsOneOf(member.marital, {0, 2, 5, 7}) && !member.hasChange &&
      (!member.EitherHasRelationship15() || sharesKw702))
    CheckKw12729();
  if (IsOneOf(member.marital, {1, 6}) && KwHasValue(13108)) PostKw(kWarning2, 13108, 656);
}

// Code 2 of 13404 and code 1 of 12729 are about a partner.
void ChkT1::CheckKw12729() {
  if (const KwDataItem* value = KwFindCode(13404, 2)) PostNode(kError1, *value, 199);
  for (const KwDataItem& value : Values(12729))
    if (value.CompanionNumber() == 1) PostNode(kError1, value, 199);
}

void ChkT1::CheckSinOfMember() {
  const std::string_view sin = Slice(GetKwText(kw::Sin), 0, kSinPicture.size());
  if (!sin.empty() && !IsValidSin(sin)) PostKw(kWarning2, kw::Sin, 722);
}

}  // namespace kvw1z
