// Financial statements coded with the General Index of Financial Information (GIFI).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kvw1z {

// The schedules. Further income statements follow the first: 126, 127, ...
inline constexpr int kBalanceSheet = 100;
inline constexpr int kOpeningBalanceSheet = 101;
inline constexpr int kFirstIncomeStatement = 125;
inline constexpr int kIncomeSummary = 140;

struct GifiItem {
  int16_t gifiCode = 0;
  int16_t schedule = 0;
  int64_t dollars = 0;
  int16_t cents = 0;                     // -99 to 99
  std::optional<std::string> text = {};  // of an item that holds a text in place of an amount
};

// The amounts against which the T2 and T5013 checks reconcile a return. An update has no source of
// them, and so checks against an empty table.
class GifiTable {
 public:
  GifiTable() = default;
  explicit GifiTable(std::vector<GifiItem> items);

  // Null when there is no such item. Schedule 0 goes by the code alone.
  const GifiItem* Find(int gifiCode, int schedule) const;
  std::span<const GifiItem> Items() const { return items_; }

 private:
  std::vector<GifiItem> items_;
};

// "3.05", "-.05", ".00", or the item's text; empty for no item.
std::string FormatGifiAmount(const GifiItem* item);

// The schedule of a statement of keyword 26903, by its code; 0 for a code that names none.
int GifiScheduleOfStatement(int code);

// The line is a total of that schedule, in the session's return type and tax year. Schedule 0
// stands for the balance sheet and the income statement together.
bool IsGifiTotalLine(int gifiCode, int schedule);

}  // namespace kvw1z
