// Reconciles the financial statements of a corporation or partnership with its return.
#pragma once

#include <vector>

#include "checks/base/chk.h"
#include "keywords/rules/gifi.h"

namespace kvw1z {

// The tax years of a rule for each of the two return types; by default, all of them.
struct GifiYears {
  Interval t2;
  Interval t5013;

  bool IncludeSession() const;
};

inline constexpr Interval kNoYear = Between(1, 0);
constexpr GifiYears T2Only(Interval years = {}) { return {years, kNoYear}; }
constexpr GifiYears T5013Only(Interval years = {}) { return {kNoYear, years}; }

// The sum of the lines over the balance sheet or, when the first is a line of an income statement,
// over all income statements. A partnership's sums are rounded to the cent.
double GifiSum(const GifiTable& table, const std::vector<int>& gifiCodes);
// The same over the opening balance sheet.
double GifiSumOpening(const GifiTable& table, const std::vector<int>& gifiCodes);

// The statements that are needed are there, and the balance sheets balance.
void CheckGifiStatements(Chk& chk, const GifiTable& table);

// Lines that cannot be negative are not, and no allowance exceeds its receivable.
void CheckGifiLines(Chk& chk);

// The totals of the income statements agree with the keywords that carry them into the return. An
// empty table has nothing to agree with, and draws nothing.
void CheckGifiTotals(Chk& chk, const GifiTable& table);

}  // namespace kvw1z
