/*
 * Decides how serious it is that a keyword is missing, and files the finding. RequiredLevelAt
 * takes the level from the dictionary entry if that sets one, and otherwise asks the rule for the
 * return type, which may look at other codes, the tax year or the position. PostMissing turns a
 * level into a post type and a message. The two are separate steps, so a caller can test the cell
 * or change the level in between.
 */
#include "checks/base/required_levels.h"

#include <algorithm>

#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/records/partner_facts.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

RequiredLevel If(bool required, RequiredLevel level) { return required ? level : kNotRequired; }

// All the conditions must hold together. An entry in 12819 or 12174 lifts the requirement, and so
// does marital status 2 or 7.
bool Needs7008() {
  return g_ClientCtx.singleMemberFamily && KwCode(kw::Province) == 1 &&
         GetRelationshipCode() == 1 && !IsOneOf(KwNumber(kw::MaritalStatus), {2, 7}) &&
         KwIsBlank(12819) && KwIsBlank(12174);
}

// A member without a 7001 code of their own goes by the head's.
bool Needs16820() {
  const MemberRole role = GetMemberRole();
  if (g_TaxYear > 2022 || role == ROLE_NONE) return false;
  if (role != ROLE_HH && KwCode(7001) == 0) return HeadKw7001Is16(g_ClientCtx.memberId);
  // A head without a 7001 code ends up here as well and needs nothing, since 0 is not 16.
  return KwCode(7001) == 16 && IsOneOf(KwCode(kw::Province), {Between(1, 12), 18});
}

RequiredLevel T1FieldRule(int kwNo) {
  switch (kwNo) {
    case kw::LastName:
    case kw::FirstName:
    case kw::BirthDate:
    case kw::MaritalStatus:
    case 702:
    case kw::Province:
    case kw::Language:
    case kw::Relationship: return kElseError;
    case kw::Sin: return If(IsOneOf(GetMemberRole(), {ROLE_HH, ROLE_SPS}), kElseError);
    case 1016:
    case 1017:
    case 1019:
    case 7001: return If(GetMemberRole() == ROLE_HH, kElseWarning);
    case 7008: return If(Needs7008(), kElseError);
    case 16820: return If(Needs16820(), kElseError);
    default: return kNotRequired;
  }
}

RequiredLevel BusinessFieldRule(int kwNo, const KwPos& pos) {
  switch (kwNo) {
    case kw::Name:
    case kw::Language:
    case kw::YearEnd:
    case 20500:
    case 22050: return kElseError;
    case 20170:
    // Only the first row needs these two; row 0, which stands for the whole keyword, does not.
    case 20530: return If(pos.row == 1, kElseWarning);
    default: return kNotRequired;
  }
}

RequiredLevel T2FieldRule(int kwNo, const KwPos& pos) {
  switch (kwNo) {
    case 20080:
    case 20290: return kElseError;
    case 20676: return If(Row(pos).HasCode(21805, 2), kElseWarning);
    case 26901: return If(!KwHasCode(20500, 16), kElseNotice);
    // Code 16 in 20500 frees a return from 26901 outright, but from 28396 only if FilesInQuebec is
    // false.
    case 28396: return If(!KwHasCode(20500, 16) || FilesInQuebec(), kElseError);
    default: return BusinessFieldRule(kwNo, pos);
  }
}

RequiredLevel T5013FieldRule(int kwNo, const KwPos& pos) {
  // Code 7 in 20500 lifts the notice for 26901 here, as code 16 does in T2FieldRule.
  return kwNo == 26901 ? If(!KwHasCode(20500, 7), kElseNotice) : BusinessFieldRule(kwNo, pos);
}

bool Needs30217(const KwPos& pos) {
  const auto isFilled = [](const KwDataItem& value) { return !value.value.empty(); };
  // One filled 30139 in the instance at this position is enough, while the 31361 code is looked up
  // without regard to the position.
  return g_TaxYear >= 2023 && std::ranges::any_of(Instance(pos).Values(30139), isFilled) &&
         KwHasCode(31361, {1, 2, 4, 5});
}

bool Needs31361() {
  if (g_TaxYear < 2023) return KwHasCode(31365, 1);
  // In 2023 codes 1 to 3 of 31365 count, and from 2024 only 2 and 3. Before 2023 it is code 1
  // alone.
  return KwHasCode(31365, Codes{Between(g_TaxYear == 2023 ? 1 : 2, 3)});
}

bool IsExemptFrom31365() {
  return KwHasCode(30243, {6, 7, 10, 11, 12, 21, 23, 24, 25, 26, 31, 35, 36, 37, 40}) ||
         (KwHasCode(30243, 13) && (g_TaxYear < 2024 || KwHasCode(30892, 2))) ||
         (g_TaxYear >= 2023 &&
          (KwHasCode(30044, {39, 40}) || (KwHasCode(30243, 20) && KwHasCode(30629, 13))));
}

RequiredLevel T3FieldRule(int kwNo, const KwPos& pos) {
  if (kwNo == 30217) return If(Needs30217(pos), kElseError);
  if (kwNo == 30884) return If(KwHasCode(30868, {6, 7, 8}), kElseWarning);
  if (kwNo == 31365) return If(!IsExemptFrom31365(), g_TaxYear < 2023 ? kElseWarning : kElseError);
  if (IsOneOf(kwNo, {Between(31361, 31364), 31380, 31395, 31401, 31402}))
    return If(Needs31361(), kElseError);
  if (Between(31443, 31447).Contains(kwNo))
    return If(g_TaxYear >= 2023 && KwHasCode(31365, {1, 3}), kElseError);
  return kNotRequired;
}

}  // namespace

RequiredLevel RequiredLevelAt(const KwPos& pos) {
  const KwAttr& attr = AttrOf(pos.kwIndex);
  // A level set in the dictionary wins, so the rules below can neither lower nor raise it.
  if (attr.RequiredLevel() != kNotRequired) return RequiredLevel{attr.RequiredLevel()};
  switch (g_ReturnType) {
    case RT_T1: return T1FieldRule(attr.kwNo);
    case RT_T2: return T2FieldRule(attr.kwNo, pos);
    case RT_T3: return T3FieldRule(attr.kwNo, pos);
    case RT_T5013: return T5013FieldRule(attr.kwNo, pos);
  }
  // A return type without a case above requires nothing beyond the dictionary.
  return kNotRequired;
}

void PostMissing(Chk& chk, RequiredLevel level, const KwPos& pos) {
  if (level == kNotRequired) return;
  if (level != kElseNotice)
    chk.Post(level == kElseError ? kError5 : kWarning6, pos, kMsgRequired);
  else if (IsOneOf(AttrOf(pos.kwIndex).kwNo, {26901, 27353}) && g_ProgramVersion >= 1826)
    chk.Post(kNotice10, pos, 47);
  else
    chk.Post(kNotice7, pos, kMsgMissing);
}

}  // namespace kvw1z
