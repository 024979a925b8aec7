// Questions about a keyword over the whole return, by keyword number. A keyword that the
// dictionary lacks has no values. For one row or one linked instance, see scopes.h.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/store/value.h"
#include "sdk/text/intervals.h"

namespace kvw1z {

// Some of a keyword's values, in order: `for (const KwDataItem& value : selection)`.
using Selection = std::vector<std::reference_wrapper<const KwDataItem>>;

ValueList Values(int kwNo);
Selection ValuesWithCode(int kwNo, const Codes& codes);

// The keyword's main column in that row.
KwPos PosOf(int kwNo, int row = 1, int subRow = 1);

// Three tests of presence, each stricter than the one before. The fourth is Row::Has.
bool KwExists(int kwNo);    // it has a value, if only an empty one
bool KwHasValue(int kwNo);  // its first value is not empty
bool KwIsBlank(int kwNo);   // false when its first value holds more than blanks

// The first value; null, empty or 0 when there is none.
const KwDataItem* KwFirstNode(int kwNo);
std::string_view GetKwText(int kwNo);
int KwNumber(int kwNo);
double KwAmount(int kwNo);
int KwCode(int kwNo);
int KwDay(int kwNo);

// The first value with one of the codes. Keywords whose values carry no code have none.
const KwDataItem* KwFindCode(int kwNo, const Codes& codes);
bool KwHasCode(int kwNo, const Codes& codes);

// Sums take the main column only.
double KwSum(int kwNo);
// Of the values whose companion, read as a number, is one of the codes.
double KwSumCodes(int kwNo, const Codes& codes);

// Of a value that may be missing.
std::string_view TextOf(const KwDataItem* value);
int NodeCode(const KwDataItem* value);

// The same questions about any list of values.
const KwDataItem* FirstOf(ValueList values);
const KwDataItem* FindCode(ValueList values, const Codes& codes);
Selection WithCode(ValueList values, const Codes& codes);
Selection InMainColumn(ValueList values);
double SumOf(ValueList values);
double SumOfCodes(ValueList values, const Codes& codes);

template <typename Predicate>
Selection Where(ValueList values, Predicate holds) {
  Selection selection;
  for (const KwDataItem& value : values)
    if (holds(value)) selection.emplace_back(value);
  return selection;
}

template <typename Predicate>
double SumWhere(ValueList values, Predicate holds) {
  double sum = 0;
  for (const KwDataItem& value : values)
    if (value.column == 0 && holds(value)) sum += value.Amount();
  return sum;
}

}  // namespace kvw1z
