/*
 * Looks up, formats and classifies the lines of coded financial statements. GifiTable owns the
 * items and hands out pointers into them, which FormatGifiAmount turns into text, null included.
 * Which lines count as totals depends on the schedule and, for equity, on the session's return
 * type and year, read afresh at each call.
 */
#include "keywords/rules/gifi.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "sdk/text/intervals.h"

namespace kvw1z {
namespace {

constexpr Codes kIncomeTotals = {8089, 8299, 8518, 8519, 9367, 9368, 9369,
                                 9659, 9898, 9899, 9970, 9998, 9999};
constexpr Codes kSummaryTotals = {9970, 9975, 9976, 9980, 9985, 9990, 9995, 9999};

Codes EquityTotals() {
  if (g_ReturnType != RT_T5013) return {3680, 3849, 3600, 3620, 3640};
  if (g_TaxYear < 2015) return {3680, 3849, 3600, 3630, 3650};
  return {3545, 3550, 3560, 3571, 3575, 3585};
}

bool IsBalanceSheetTotal(int gifiCode) {
  return IsOneOf(gifiCode, {1599, 2008, 2009, 2178, 2179, 2589, 2599, 3139, 3450, 3499}) ||
         EquityTotals().Contains(gifiCode);
}

}  // namespace

GifiTable::GifiTable(std::vector<GifiItem> items) : items_(std::move(items)) {}

const GifiItem* GifiTable::Find(int gifiCode, int schedule) const {
  const auto item = std::ranges::find_if(items_, [=](const GifiItem& candidate) {
    // Schedule 0 matches in any schedule, so the first item in table order with the code wins.
    return candidate.gifiCode == gifiCode && (schedule == 0 || candidate.schedule == schedule);
  });
  return item != items_.end() ? &*item : nullptr;
}

std::string FormatGifiAmount(const GifiItem* item) {
  if (!item) return {};
  if (item->text) return *item->text;
  // The dollars carry the sign when they are not zero: -3 and -5 give "-3.05". With zero dollars
  // it would be lost, so it is added from the cents: 0 and -5 give "-.05".
  const std::string cents = Format(".%.2d", std::abs(item->cents));
  if (item->dollars != 0) return std::to_string(item->dollars) + cents;
  return item->cents < 0 ? "-" + cents : cents;
}

int GifiScheduleOfStatement(int code) {
  constexpr int kSchedules[] = {kBalanceSheet, kOpeningBalanceSheet, kFirstIncomeStatement, 126,
                                kIncomeSummary};
  // Codes count from 1, so 2 gives schedule 101 and 6 gives 0. Find would take that 0 as any
  // schedule.
  return code >= 1 && code <= std::ssize(kSchedules) ? kSchedules[code - 1] : 0;
}

bool IsGifiTotalLine(int gifiCode, int schedule) {
  if (schedule == kBalanceSheet) return IsBalanceSheetTotal(gifiCode);
  if (schedule == kOpeningBalanceSheet && g_ReturnType != RT_T5013)
    return gifiCode != 3680 && IsBalanceSheetTotal(gifiCode);
  // Schedules 126 and up are judged by the income totals too. Code 9975 is a total only on
  // schedule 140.
  return kIncomeTotals.Contains(gifiCode) || (schedule == 0 && IsBalanceSheetTotal(gifiCode)) ||
         (schedule == kIncomeSummary && kSummaryTotals.Contains(gifiCode));
}

}  // namespace kvw1z
