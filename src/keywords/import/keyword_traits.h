// What the import asks of the dictionary about a keyword, by its index.
#pragma once

#include "keywords/dictionary/dictionary.h"
#include "keywords/dictionary/keyword_numbers.h"

namespace kvw1z {

inline bool Repeats(int kwIndex) { return FormOf(kwIndex).Repeats(); }
inline bool IsLinking(int kwIndex) { return AttrOf(kwIndex).Has(kFlagLinking); }

// A value's code is the number in its companion, and every load gives a value without one code 1.
inline bool CompanionHoldsCode(int kwIndex) {
  return KwUsesCodedCompanion(kwIndex) && GetKeywordDataType(kwIndex) == kTypeCode;
}

inline bool HasUniqueCodes(int kwIndex) { return AttrOf(kwIndex).Has(kFlagUniqueCodes); }

// The jurisdiction lacks the flag of unique codes only because a new client holds code 1 twice.
inline bool CodeNamesRow(int kwIndex) {
  return HasUniqueCodes(kwIndex) || AttrOf(kwIndex).kwNo == kw::Jurisdiction;
}

// Its values belong to instances of a linked group.
inline bool IsLinked(int kwIndex) { return !AttrOf(kwIndex).HasStorage(); }

// Each of its values has a row to itself: it heads a table group, or stands in none.
inline bool LeadsRow(int kwIndex) {
  return IsGroupHeadKw(kwIndex) || (!AttrOf(kwIndex).InGroup() && !IsLinked(kwIndex));
}

inline bool HoldsSeveralInRow(int kwIndex) {
  return Repeats(kwIndex) || AttrOf(kwIndex).Has(kFlagSubRows);
}

// A value with another code takes the place of the one that is there. Other keywords that do not
// repeat still keep an amount for each code.
inline bool HoldsOneValue(int kwIndex) {
  return !HoldsSeveralInRow(kwIndex) &&
         (GetKeywordDataType(kwIndex) == kTypeNone || IsGroupHeadKw(kwIndex) ||
          AttrOf(kwIndex).Storage() == StorageClass::kLoadOnly);
}

inline bool InSameGroup(int a, int b) {
  return AttrOf(a).InGroup() && AttrOf(a).GroupId() == AttrOf(b).GroupId();
}

// The linking keyword owns instances of the other keyword's group.
inline bool LinksTo(int linkingIndex, int kwIndex) {
  const KwLink* link = LinkOf(linkingIndex);
  return link != nullptr && link->linkedFirstIndex == GetGroupFirstIndex(kwIndex);
}

}  // namespace kvw1z
