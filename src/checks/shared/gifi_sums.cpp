/*
 * Adds up lines of the financial statements for the checks that reconcile them. The first line
 * number of a request picks the balance sheet or the run of income statements, and SumOver does
 * the adding for both.
 */
#include <algorithm>
#include <cmath>

#include "checks/base/vocabulary.h"
#include "checks/shared/gifi_rules.h"

namespace kvw1z {
namespace {

constexpr int kFirstIncomeLine = 8000;

// The income statements are numbered without a gap.
int LastIncomeStatement(const GifiTable& table) {
  const std::span<const GifiItem> items = table.Items();
  // The search stops at the first gap. If no income statement exists, the first number is still
  // returned.
  int last = kFirstIncomeStatement;
  while (std::ranges::find(items, last + 1, &GifiItem::schedule) != items.end()) ++last;
  return last;
}

double SumOver(const GifiTable& table, const std::vector<int>& gifiCodes, int first, int last) {
  double sum = 0;
  for (const int gifiCode : gifiCodes)
    for (int schedule = first; schedule <= last; ++schedule)
      sum += ToDouble(FormatGifiAmount(table.Find(gifiCode, schedule)));
  // Halves go up, towards positive: 10.125 gives 10.13, but -10.125 gives -10.12.
  return g_ReturnType == RT_T5013 ? std::floor(sum * 100 + 0.5) / 100 : sum;
}

}  // namespace

bool GifiYears::IncludeSession() const {
  return (g_ReturnType == RT_T5013 ? t5013 : t2).Contains(g_TaxYear);
}

double GifiSum(const GifiTable& table, const std::vector<int>& gifiCodes) {
  // Only the first line decides, so a list must not mix the two kinds. The test for an empty list
  // comes first because front() needs an element.
  if (gifiCodes.empty() || gifiCodes.front() < kFirstIncomeLine)
    return SumOver(table, gifiCodes, kBalanceSheet, kBalanceSheet);
  return SumOver(table, gifiCodes, kFirstIncomeStatement, LastIncomeStatement(table));
}

double GifiSumOpening(const GifiTable& table, const std::vector<int>& gifiCodes) {
  return SumOver(table, gifiCodes, kOpeningBalanceSheet, kOpeningBalanceSheet);
}

}  // namespace kvw1z
