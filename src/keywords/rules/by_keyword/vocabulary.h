// The words in which the rules of single keywords are written, beyond those of the store.
#pragma once

#include <initializer_list>
#include <span>

#include "keywords/store/scopes.h"
#include "sdk/session/session.h"

namespace kvw1z {

// The position that a rule is asked about.
struct Here {
  Here(const KwPos& position, bool isUnderController);

  KwPos pos;
  int kw;
  Row row;
  Instance instance;
  KwPos owner;
  Row ownerRow;  // holds nothing when there is no link
  // The keyword is a line under a yes/no controller, which has allowed it.
  bool underController;
};

struct KeywordRule {
  std::initializer_list<int> keywords;
  bool (*applies)(const Here& at);
};

using KeywordRules = std::span<const KeywordRule>;

inline bool IsReturn(ReturnType type, Interval years) {
  return g_ReturnType == type && years.Contains(g_TaxYear);
}

inline bool IsBusinessReturn(Interval years) { return IsT2OrT5013() && years.Contains(g_TaxYear); }
inline bool IsPersonOrTrustReturn(Interval years) {
  return !IsT2OrT5013() && years.Contains(g_TaxYear);
}

template <typename List, typename Predicate>
bool AnyOf(const List& values, Predicate holds) {
  for (const KwDataItem& value : values)
    if (holds(value)) return true;
  return false;
}

// Where the linking value of a position stands; without a link, in a row that holds nothing.
KwPos OwnerPos(const KwPos& pos);

// The keyword's values in the row and sub-row of a position.
ValueList ValuesBeside(const KwPos& pos, int kwNo);
bool HasCodeBeside(const KwPos& pos, int kwNo, const Codes& codes);

// The keyword has a value in the row, and the code of its first is none of these.
bool HasOtherCode(const Row& row, int kwNo, const Codes& codes);

}  // namespace kvw1z
