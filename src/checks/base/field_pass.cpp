// The generic passes over every keyword.
#include "checks/base/field_pass.h"

#include "checks/base/required_levels.h"
#include "checks/base/vocabulary.h"
#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

// From 2023 the missing keyword is an error, unless 30044 or 30628 has code 1. Earlier years keep
// the warning.
RequiredLevel LevelOfTrustKw30012() {
  const bool isWaived = g_TaxYear < 2023 || KwHasCode(30044, 1) || KwHasCode(30628, 1);
  return isWaived ? kElseWarning : kElseError;
}

// A required keyword that stands alone, or heads a table group, has a value. 13413 has its own
// rule.
void CheckPresence(Chk& chk, int kwIndex) {
  const KwAttr& attr = AttrOf(kwIndex);
  // Group members other than the head are left to CheckGroupRows, which tests them row by row.
  if (!attr.HasStorage() || (attr.InGroup() && !IsGroupHeadKw(kwIndex))) return;
  if (KwHasValue(attr.kwNo) || attr.kwNo == 13413) return;
  // Row 0 stands for the keyword as a whole, so a level rule that asks for row 1 does not hold
  // here.
  const KwPos anyRow{kwIndex, 0};
  RequiredLevel level = RequiredLevelAt(anyRow);
  if (level == kNotRequired || !PosIsApplicable(anyRow)) return;
  if (level == kElseWarning && g_ReturnType == RT_T3 && attr.kwNo == 30012)
    level = LevelOfTrustKw30012();
  PostMissing(chk, level, {kwIndex});
}

bool ForbidsDuplicateCodes(const KwAttr& attr) {
  return attr.kwNo != 12502 && (attr.Has(kFlagUniqueCodes) ||
                                (attr.Kind() == kKindDistinctCodes && attr.Has(kFlagSubRows)));
}

// A code other than the default stands once in the return; within a table group, once in a row.
void CheckCodeIsNotRepeated(Chk& chk, const KwDataItem& value) {
  const KwAttr& attr = AttrOf(value.kwIndex);
  const int code = value.Code();
  // Values outside column 0, codes below 1 and the list's default may repeat freely.
  if (value.column != 0 || code < 1 || code == GetCodeListDefault(attr.codeList)) return;
  const bool isHead = IsGroupHeadKw(value.kwIndex);
  const ValueList rivals = attr.InGroup() && !isHead ? ValuesOfIndexInRow(value.kwIndex, value.row)
                                                     : ValuesOfIndex(value.kwIndex);
  // The pointer difference gives the value's place in the list, so rivals has to be a view of the
  // storage that holds value; a copied list would break it. Only later values are compared, which
  // keeps a value from matching itself. With codes 3, 5, 3, where 3 is not the default, the first
  // value reports the third, and the third has nothing left to report.
  for (const KwDataItem& later : rivals.subspan(&value - rivals.data() + 1))
    if (later.column == 0 && later.Code() == code) chk.PostNode(kError1, later, isHead ? 476 : 475);
}

}  // namespace

void Chk::CheckAllFields() {
  // Presence and form of the keywords come before the group rows. As full lists drop further
  // posts, this order decides which findings survive in a return with many errors.
  for (int kwIndex = 1; kwIndex < KwCount(); ++kwIndex) {
    CheckPresence(*this, kwIndex);
    CheckValueForms(*this, kwIndex);
  }
  for (const KwRange& group : KeywordGroups()) CheckGroupRows(*this, group);
}

void Chk::CheckQueryMarksAndDuplicateCodes() {
  for (int kwIndex = 0; kwIndex < KwCount(); ++kwIndex) {
    for (const KwDataItem& value : ValuesOfIndex(kwIndex)) {
      if (value.questionMark) PostNode(kNotice11, value, 138);
      if (ForbidsDuplicateCodes(AttrOf(kwIndex))) CheckCodeIsNotRepeated(*this, value);
    }
  }
}

}  // namespace kvw1z
