/*
 * Answers questions about a keyword by turning its number into an index and fetching its values
 * from the value table. The forms that take a keyword number pass that list to the forms that take
 * a list, which the row and instance scopes use too. Pointers, selections and texts refer to the
 * stored values, so they hold only while those stay in place.
 */
#include "keywords/store/queries.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/value_table.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/text/dates.h"

namespace kvw1z {
namespace {

// Only the first value's keyword is asked for its type, so a list must not mix keywords.
bool CarriesCodes(ValueList values) {
  if (values.empty()) return false;
  const int kwIndex = values.front().kwIndex;
  return GetKeywordDisplayType(kwIndex) == kTypeCode || GetKeywordDataType(kwIndex) == kTypeCode;
}

}  // namespace

ValueList Values(int kwNo) { return ValuesOfIndex(FindKeywordIndex(kwNo)); }
Selection ValuesWithCode(int kwNo, const Codes& codes) { return WithCode(Values(kwNo), codes); }

KwPos PosOf(int kwNo, int row, int subRow) { return {FindKeywordIndex(kwNo), row, subRow}; }

bool KwExists(int kwNo) { return !Values(kwNo).empty(); }
// Only the first value is looked at: with an empty first value and "5" as the second, KwExists is
// true and this is false.
bool KwHasValue(int kwNo) { return !GetKwText(kwNo).empty(); }
bool KwIsBlank(int kwNo) { return IsBlank(GetKwText(kwNo)); }

const KwDataItem* KwFirstNode(int kwNo) { return FirstOf(Values(kwNo)); }
std::string_view GetKwText(int kwNo) { return TextOf(KwFirstNode(kwNo)); }
int KwNumber(int kwNo) { return ToInt(GetKwText(kwNo)); }
double KwAmount(int kwNo) { return ToDouble(GetKwText(kwNo)); }
int KwCode(int kwNo) { return NodeCode(KwFirstNode(kwNo)); }
int KwDay(int kwNo) { return DateTextToDayNumber(GetKwText(kwNo)); }

const KwDataItem* KwFindCode(int kwNo, const Codes& codes) { return FindCode(Values(kwNo), codes); }
// This searches all values, while KwCode reads the first: with codes 2 and 7 stored, asking for 7
// is true although KwCode gives 2.
bool KwHasCode(int kwNo, const Codes& codes) { return KwFindCode(kwNo, codes) != nullptr; }

double KwSum(int kwNo) { return SumOf(Values(kwNo)); }
double KwSumCodes(int kwNo, const Codes& codes) { return SumOfCodes(Values(kwNo), codes); }

std::string_view TextOf(const KwDataItem* value) {
  return value ? value->value : std::string_view();
}

int NodeCode(const KwDataItem* value) { return value ? value->Code() : 0; }

const KwDataItem* FirstOf(ValueList values) { return values.empty() ? nullptr : &values.front(); }

const KwDataItem* FindCode(ValueList values, const Codes& codes) {
  if (!CarriesCodes(values)) return nullptr;
  const auto found = std::ranges::find_if(
      values, [&](const KwDataItem& value) { return codes.Contains(value.Code()); });
  // The list is only a view, so the address is that of the stored value and outlasts `values`.
  return found == values.end() ? nullptr : &*found;
}

Selection WithCode(ValueList values, const Codes& codes) {
  if (!CarriesCodes(values)) return {};
  return Where(values, [&](const KwDataItem& value) { return codes.Contains(value.Code()); });
}

Selection InMainColumn(ValueList values) {
  return Where(values, [](const KwDataItem& value) { return value.column == 0; });
}

double SumOf(ValueList values) {
  return SumWhere(values, [](const KwDataItem&) { return true; });
}

// Unlike WithCode, this matches the companion and does not ask whether the keyword carries codes.
// With 100 under companion 1 and 50 under companion 2, the codes {1} give 100.
double SumOfCodes(ValueList values, const Codes& codes) {
  return SumWhere(values,
                  [&](const KwDataItem& value) { return codes.Contains(value.CompanionNumber()); });
}

}  // namespace kvw1z
