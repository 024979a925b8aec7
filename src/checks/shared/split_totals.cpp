/*
 * Tests one row at a time and posts each finding at the keyword and row concerned, so a single row
 * can draw several messages.
 */
#include "checks/shared/split_totals.h"

#include <cmath>

#include "checks/base/vocabulary.h"

namespace kvw1z {

void CheckSharesOfTotal(Chk& chk, const Row& row, const SplitTotal& split) {
  const double total = row.Sum(split.total);
  const double first = row.Sum(split.firstShare);
  const double second = row.Sum(split.secondShare);
  if (IsAbove(first, total)) chk.PostKwRow(kWarning2, split.firstShare, row.No(), 662);
  if (IsAbove(second, total)) chk.PostKwRow(kWarning2, split.secondShare, row.No(), 662);
  // A lone share may fall short of the total, so the sum counts only when both exceed a cent: 60
  // and 30 against 100 leave 10 and are reported.
  if (IsAbove(first, kCent) && IsAbove(second, kCent) &&
      IsAbove(std::abs(total - first - second), kCent))
    chk.PostKwRow(kWarning2, split.secondShare, row.No(), 662);
}

void CheckLoneShare(Chk& chk, const Row& row, const SplitTotal& split) {
  if (row.Has(split.secondShare)) return;
  if (!row.Has(split.firstShare)) chk.PostKwRow(kError1, split.total, row.No(), 666);
  if (IsSameAmount(row.Sum(split.firstShare), row.Sum(split.total)))
    chk.PostKwRow(kError1, split.firstShare, row.No(), 666);
}

}  // namespace kvw1z
