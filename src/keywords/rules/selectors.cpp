/*
 * Decides whether a keyword applies under the code that governs its row or linked instance.
 * SelectorAllows finds that code, tests it against the keyword's option or fixed set, and for one
 * kind also consults keyword 20500. LinkedOptionAllows tests the selector kept in the link slot
 * instead. A missing code counts as 0 and, like a missing slot, refuses nothing.
 */
#include "keywords/rules/selectors.h"

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

int SelectorCode(const KwPos& pos) {
  const KwDataItem* item = KwNodeAtPos(pos);
  return item && !item->value.empty() ? item->Code() : 0;
}

int GroupHeadCode(const KwPos& pos) {
  return SelectorCode({.kwIndex = GetGroupFirstIndex(pos.kwIndex), .row = pos.row});
}

// The slot leads back to the linking value. For a linking keyword of kind kKindHeadSelects, the
// code is taken from the head of that value's row, not from the value itself.
int LinkedSelectorCode(const KwPos& pos) {
  const KwLinkSlot* slot = KwLinkSlotAt(pos.linkSlot);
  if (!slot) return 0;
  const bool headSelects = AttrOf(slot->owner.kwIndex).Kind() == kKindHeadSelects;
  return headSelects ? GroupHeadCode(slot->owner) : SelectorCode(slot->owner);
}

// `pos` is a copy in which only the keyword index changes, so 30110 is read at the same row and
// link slot as 30264.
int Kw30264SelectorCode(KwPos pos) {
  if (AttrOf(pos.kwIndex).kwNo != 30264) return 0;
  pos.kwIndex = FindKeywordIndex(30110);
  return SelectorCode(pos);
}

int SelectorCodeFor(const KwAttr& attr, const KwPos& pos) {
  if (attr.Kind() == kKindByCode30110) return Kw30264SelectorCode(pos);
  return attr.HasStorage() ? GroupHeadCode(pos) : LinkedSelectorCode(pos);
}

// With code 24, in kSetB only, 12864 applies and 12888 does not. With code 46, in neither set,
// 12888 applies and 12866 does not.
bool FixedCodeSetRule(int kwNo, int code) {
  static constexpr Codes kSetA = {Between(1, 12),  Between(16, 18), 22, 23, 25, 26, 28,
                                  Between(31, 33), Between(35, 45), 47, 50, 53};
  static constexpr Codes kSetB = {
      Between(13, 15), Between(19, 21), Between(24, 27), 29, 30, 34, 36};
  switch (kwNo) {
    case 12864:
    case 12868: return kSetB.Contains(code);
    case 12866: return kSetA.Contains(code) || kSetB.Contains(code);
    case 12888: return !kSetB.Contains(code);
    case 12890:
    case 12891: return code == 49 || code == 51;
    default: return true;
  }
}

bool ByCode14567Rule(int kwNo, int code) {
  if (g_ReturnType != RT_T1 || g_T1ReaderKw14567 != 93) return true;
  if (IsOneOf(kwNo, {12096, 12097, 12308})) return code != 3;
  return !Between(12623, 12626).Contains(kwNo) || code != 4;
}

// The codes of keyword 20500 under which a keyword applies.
Codes CodesOf20500For(int kwNo) {
  // This comes before the switch, which has other lists for the same two keywords: code 2 allows
  // 20130 on a T5013 return but not on the others.
  if (g_ReturnType == RT_T5013 && (kwNo == 20130 || kwNo == 20135))
    return {Between(1, 6), 8, Between(10, 32)};
  switch (kwNo) {
    case 20130: return {1, 3, 4, Between(7, 15), 17, 18, 20, 21};
    case 20135: return {1, 4, 11, Between(13, 15), 17, 18, 20, 21};
    case 20140: return 2;
    case 20141: return 3;
    case 20142: return 6;
    case 20145: return {5, 6, 8, 10, 12};
    case 20146: return 5;
    case 20147: return {7, 9};
    case 20150: return {Between(5, 10), 12};
    case 20160: return {Between(1, 15), 17, 18, 20, 21};
    default: return kAnyCode;
  }
}

bool JurisdictionCodeRule(int kwNo) {
  const int code = KwNumber(20500);
  // Without a positive code in 20500 nothing is refused. With code 5, 20146 applies and 20147 does
  // not.
  return code <= 0 || CodesOf20500For(kwNo).Contains(code);
}

bool CodeAllows(int kwIndex, int code) {
  const KwAttr& attr = AttrOf(kwIndex);
  if (attr.Kind() == kKindFixedCodeSet) return FixedCodeSetRule(attr.kwNo, code);
  if (!OptionAllowsCode(kwIndex, code)) return false;
  return attr.Kind() != kKindByCode14567 || ByCode14567Rule(attr.kwNo, code);
}

// The kinds kKindByCode14567 and kKindByCode30110 are not named here, so their special handling is
// reached only by keywords that also have an option index.
bool DependsOnSelector(const KwAttr& attr) {
  return attr.optionIndex != 0 || attr.Kind() == kKindFixedCodeSet ||
         attr.Kind() == kKindByCode20500;
}

}  // namespace

bool SelectorAllows(const KwPos& pos) {
  const KwAttr& attr = AttrOf(pos.kwIndex);
  if (!DependsOnSelector(attr) || IsGroupHeadKw(pos.kwIndex)) return true;
  const int code = SelectorCodeFor(attr, pos);
  if (code >= 1 && !CodeAllows(pos.kwIndex, code)) return false;
  // Keyword 20500 is consulted even when the row or instance gave no code.
  return attr.Kind() != kKindByCode20500 || JurisdictionCodeRule(attr.kwNo);
}

bool LinkedOptionAllows(const KwPos& pos) {
  if (AttrOf(pos.kwIndex).HasStorage()) return true;
  const KwLinkSlot* slot = KwLinkSlotAt(pos.linkSlot);
  return !slot || slot->selector == 0 || OptionAllowsLinkSelector(pos.kwIndex, slot->selector);
}

}  // namespace kvw1z
