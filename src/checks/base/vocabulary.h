// The words in which rules are written, beyond those of the store (queries.h, scopes.h) and of Chk.
// A file of rules includes this header and that of its return type's class.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks/base/chk.h"
#include "keywords/store/client_ctx.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "sdk/text/dates.h"

namespace kvw1z {

// The commonest row of a rule table: a keyword, its message, and the tax years of the rule.
struct Field {
  int kw;
  int message;
  Interval years;
};

// The rows of a table whose `years` hold the session's tax year, in their order.
template <typename Table>
auto InTaxYear(const Table& table) {
  using Entry = std::remove_reference_t<decltype(*std::begin(table))>;
  std::vector<std::reference_wrapper<Entry>> entries;
  for (Entry& entry : table)
    if (entry.years.Contains(g_TaxYear)) entries.emplace_back(entry);
  return entries;
}

// The tolerances of the rules, and the least amount that counts.
inline constexpr double kHalfCent = 0.005;
inline constexpr double kCent = 0.01;
inline constexpr double kDime = 0.1;

// Sums compare as the decimal numbers that they stand for: 100.10 + 200.20 is 300.30, and no more.
bool IsSameAmount(double a, double b);
bool IsAbove(double amount, double limit);
inline bool IsAtLeast(double amount, double limit) { return !IsAbove(limit, amount); }
// An entered amount agrees with a computed one when they are less than a dollar apart.
bool IsWithinADollar(double a, double b);

// The sum over every column.
double TotalOf(ValueList values);

// Like ValuesWithCode, but of several columns of a sub-row only the first that has the code.
Selection SubRowsWithCode(int kwNo, const Codes& codes);

// For a post that goes to the main column, wherever its cause stands.
inline KwPos WithoutColumn(KwPos pos) {
  pos.column = 0;
  return pos;
}

// The day number of a value's date: in its text when the keyword is a date, else in its companion
// when that is one. Nothing for other keywords.
std::optional<int> DayByDateSource(const KwDataItem& value);

// For attached texts.
const std::string& NameOf(int kwNo);
// "A or B or C", in the session's language, the names as the dictionary gives them or in capitals.
enum class NameCase : uint8_t { kAsNamed, kCapitals };
std::string AlternativeNames(std::initializer_list<int> kwNos,
                             NameCase nameCase = NameCase::kAsNamed);
// " or A or B", to follow a message about another keyword.
std::string OrNames(std::initializer_list<int> kwNos);
// " $ 1,234.50  ($ 1,200.00)"
std::string FormatAmountPair(double expected, double entered);

// The first value of A in whose row B is applicable and missing.
const KwDataItem* FindUnmatchedRow(int kwA, int kwB);

// The code of the row's last value of 12742.
int Kw12742CodeInRow(int row);

}  // namespace kvw1z
