/*
 * Supplies what rules are written with: comparisons of amounts, selections of values, and the
 * texts attached to messages. The comparisons all rest on IsSameAmount, so its tolerance governs
 * every one of them. The texts follow the session's language and number separators, and nothing is
 * posted here.
 */
#include "checks/base/vocabulary.h"

#include <algorithm>
#include <cmath>

#include "keywords/dictionary/dictionary.h"
#include "sdk/text/number_text.h"

namespace kvw1z {
namespace {

std::string FormatAmount(double amount) {
  return FormatNumberText(FormatFixed(amount, 2), g_Settings.thousandsSep, g_Settings.decimalChar);
}

}  // namespace

bool IsSameAmount(double a, double b) {
  // Above what binary rounding adds to a sum, and below any difference that a preparer can enter.
  const double noise = std::max(5e-7, 1e-15 * std::max(std::abs(a), std::abs(b)));
  // The fixed 5e-7 governs up to 500 million, where 1e-15 of the amount reaches the same size; at
  // ten billion the tolerance is 1e-5.
  return std::abs(a - b) <= noise;
}

bool IsAbove(double amount, double limit) { return amount > limit && !IsSameAmount(amount, limit); }

// A difference of 0.99 agrees and one of 1.00 does not, even when rounding has left it a hair
// under 1.
bool IsWithinADollar(double a, double b) { return IsAbove(1, std::abs(a - b)); }

double TotalOf(ValueList values) {
  double total = 0;
  for (const KwDataItem& value : values) total += value.Amount();
  return total;
}

Selection SubRowsWithCode(int kwNo, const Codes& codes) {
  Selection values = ValuesWithCode(kwNo, codes);
  const auto inSameSubRow = [](const KwPos& a, const KwPos& b) {
    return a.row == b.row && a.subRow == b.subRow;
  };
  // std::unique drops only neighbours, so this relies on the values of a sub-row standing next to
  // each other.
  values.erase(std::unique(values.begin(), values.end(), inSameSubRow), values.end());
  return values;
}

std::optional<int> DayByDateSource(const KwDataItem& value) {
  if (GetKeywordDisplayType(value.kwIndex) == kTypeDate) return value.Day();
  if (GetKeywordDataType(value.kwIndex) == kTypeDate) return DateTextToDayNumber(value.companion);
  return std::nullopt;
}

const std::string& NameOf(int kwNo) { return KeywordName(FindKeywordIndex(kwNo)); }

std::string AlternativeNames(std::initializer_list<int> kwNos, NameCase nameCase) {
  std::string names;
  for (const int kwNo : kwNos) {
    const std::string& name = NameOf(kwNo);
    names += (names.empty() ? "" : InLanguage(" or ", " ou "));
    names += nameCase == NameCase::kCapitals ? ToUpper(name) : name;
  }
  return names;
}

std::string OrNames(std::initializer_list<int> kwNos) {
  return InLanguage(" or ", " ou ") + AlternativeNames(kwNos);
}

std::string FormatAmountPair(double expected, double entered) {
  return Format(" $ %s  ($ %s)", FormatAmount(expected).c_str(), FormatAmount(entered).c_str());
}

// Gives 0 when the row has no such value.
int Kw12742CodeInRow(int row) {
  const ValueList values = Row(row).Values(12742);
  return values.empty() ? 0 : values.back().Code();
}

}  // namespace kvw1z
