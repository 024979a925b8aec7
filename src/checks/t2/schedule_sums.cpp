#include <cmath>

#include "checks/base/vocabulary.h"
#include "checks/shared/repeats.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

constexpr double kTolerance = 0.5;

// An amount whose row gives its limit, or else a gross amount and what is deducted from that.
struct LimitedAmount {
  int limit;
  int gross;
  int firstDeduction;
  int secondDeduction;
};

void CheckLimit(Chk& chk, const KwDataItem& amount, const LimitedAmount& kws) {
  const Row row(amount);
  if (!row.Has(kws.limit)) chk.RequireInRow(kError1, amount, kws.gross, 840);
  const double net =
      row.Sum(kws.gross) - row.Sum(kws.firstDeduction) - row.Sum(kws.secondDeduction);
  if (IsAbove(row.Sum(amount.KwNo()), row.Has(kws.limit) ? row.Sum(kws.limit) : net))
    chk.PostKwRow(kWarning2, amount.KwNo(), row.No(), 844);
}

// 21450 and 21430 each stay within the row's total, and when both are given they add up to it.
void CheckPortions(Chk& chk, const Row& row) {
  const double total = row.Sum(21420) + row.Sum(21421) + row.Sum(21440) + row.Sum(27083);
  if (IsAbove(row.Sum(21450), total + kTolerance)) chk.PostKwRow(kError1, 21450, row.No(), 883);
  if (IsAbove(row.Sum(21430), total + kTolerance)) chk.PostKwRow(kError1, 21430, row.No(), 884);
  const double gap = std::abs(row.Sum(21450) - (total - row.Sum(21430)));
  if (row.Has(21430) && row.Has(21450) && IsAbove(gap, kTolerance))
    chk.PostKwRow(kWarning2, 21450, row.No(), 885);
}

bool Lacks21935(const KwDataItem& head) { return !Row(head).Has(21935); }

}  // namespace

// 22430 is no larger than the 22410 of its row, whatever their signs.
void ChkT2::CheckRowSums22430() {
  for (const Row& row : RowsOf(22430))
    if (IsAbove(std::abs(row.Sum(22430)), std::abs(row.Sum(22410))))
      for (const KwDataItem& amount : row.Values(22430)) PostNode(kError1, amount, 834);
}

void ChkT2::CheckSums26761() {
  if (g_TaxYear <= 2007)
    for (const KwDataItem& amount : Values(26764))
      CheckLimit(*this, amount, {26771, 26761, 26762, 26763});
  for (const KwDataItem& amount : Values(22330))
    CheckLimit(*this, amount, {24200, 24170, Row(amount).Has(24175) ? 24175 : 24160, 24180});
}

void ChkT2::CheckRows21390() {
  for (const KwDataItem& head : Values(21390)) {
    RequireInRow(kError1, head, 21420, 882);
    CheckPortions(*this, Row(head));
  }
}

// 24170 needs the deduction that its code selects; it and 24200 each need a date.
void ChkT2::CheckRows23960() {
  for (const KwDataItem& head : Values(24150)) {
    const Row row(head);
    if (row.Has(24170)) RequireInRow(kWarning2, head, row.Code(24170) == 2 ? 24175 : 24160, 746);
    for (const int kwNo : {24170, 24200})
      if (row.Has(kwNo)) RequireInRow(kWarning2, head, 22250, 1026);
  }
}

// Both rows of every pair with the same code need 21935.
void ChkT2::CheckRows21920() {
  const Repeats all(Values(21920), &KwDataItem::Code);
  const Repeats lacking(Where(Values(21920), Lacks21935), &KwDataItem::Code);
  for (const KwDataItem& head : Values(21920)) {
    if (IsFull(kWarning2)) return;
    for (const KwDataItem& later : (Lacks21935(head) ? all : lacking).After(head)) {
      RequireInRow(kWarning2, head, 21935, 907);
      RequireInRow(kWarning2, later, 21935, 907);
    }
  }
}

}  // namespace kvw1z
