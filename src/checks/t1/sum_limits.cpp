/*
 * Checks that some coded amounts of a keyword do not add up to more than others, and posts
 * messages on the amounts at fault. CheckSumNotAbove takes its two sides from separate keywords or
 * codes, and CheckCodeGroupSums splits one keyword into a whole and its portions within each row.
 */
#include "checks/t1/sum_limits.h"

#include <algorithm>

#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"

namespace kvw1z {
namespace {

// Every keyword's portions include this code.
constexpr int kCommonPortionCode = 999;
// Rows after these are reported once for each of their amounts.
constexpr int kRowsReportedOnce = 30;

double SumByCode(ValueList values, const Codes& codes) {
  return SumWhere(values, [&](const KwDataItem& value) { return codes.Contains(value.Code()); });
}

void CheckAmountsWithin(Chk& chk, ValueList amounts, const Codes& codes, double limit,
                        int message) {
  // Each amount is tested before it is deducted, so reports stop once the rest fits: 50, 40 and 30
  // against 60 leave 120, 70 and 30, and only the first two are reported.
  double remaining = SumByCode(amounts, codes);
  for (const KwDataItem& amount : amounts) {
    if (!codes.Contains(amount.Code())) continue;
    if (!IsSameAmount(remaining, 0) && IsAbove(remaining, limit))
      chk.PostNode(kWarning2, amount, message);
    if (amount.column == 0) remaining -= amount.Amount();
  }
}

// The row's first portion when they exceed their whole; else null.
const KwDataItem* FindExcessPortion(const Row& row, const CodeGroups& groups) {
  const auto isPortion = [&](const KwDataItem& value) {
    const int code = value.CompanionNumber();
    return value.column == 0 && (groups.portions.Contains(code) || code == kCommonPortionCode);
  };
  const ValueList values = row.Values(groups.kw);
  const auto first = std::ranges::find_if(values, isPortion);
  const bool exceeds = IsAbove(SumWhere(values, isPortion), SumOfCodes(values, groups.whole));
  // A negative whole is exceeded even by no portions at all, so the search result is tested too.
  return exceeds && first != values.end() ? &*first : nullptr;
}

}  // namespace

void CheckSumNotAbove(Chk& chk, const CodedAmounts& amounts, const CodedAmounts& limit,
                      int message) {
  const auto check = [&](ValueList values, ValueList limits) {
    CheckAmountsWithin(chk, values, amounts.codes, SumByCode(limits, limit.codes), message);
  };
  if (!AttrOf(FindKeywordIndex(amounts.kw)).InGroup())
    return check(Values(amounts.kw), Values(limit.kw));
  // Within a group, each row's amounts meet only the limit of that same row.
  for (const Row& row : RowsOf(amounts.kw)) check(row.Values(amounts.kw), row.Values(limit.kw));
}

void CheckCodeGroupSums(Chk& chk, const CodeGroups& groups, int message) {
  int rowsSeen = 0;
  for (const Row& row : RowsOf(groups.kw)) {
    const size_t amounts = InMainColumn(row.Values(groups.kw)).size();
    if (amounts == 0) continue;
    // Rows count towards the thirty even when nothing is wrong in them. From the 31st, a faulty
    // row with four amounts gets four messages, all on its first portion.
    const size_t reports = ++rowsSeen <= kRowsReportedOnce ? 1 : amounts;
    if (const KwDataItem* portion = FindExcessPortion(row, groups))
      for (size_t i = 0; i < reports; ++i) chk.PostNode(kWarning2, *portion, message);
  }
}

}  // namespace kvw1z
