#include "checks/t2/class_14.h"

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

constexpr int kMsgAmountMissing = 799;

constexpr struct Limit {
  Interval years;
  double amount;
} kLimits21080[] = {{2024, 43700.01}, {From(2025), 44850.01}};

// An amount needs 21280; from 2024 it also needs a date, and rules out 21080.
void CheckRowWithAmount(Chk& chk, const ClassRow& row) {
  chk.RequireInRow(kWarning2, row.head, 21280, 878);
  if (g_TaxYear < 2024) return;
  if (row.Has(21080)) chk.PostKwRow(kWarning2, 21080, row.No(), 331);
  chk.RequireInRow(kError5, row.head, 21130);
}

// There is at most one amount. That of 28513 exists from 2022, and needs its companion.
void CheckAmounts(Chk& chk, const ClassRow& row) {
  const KwDataItem* third = g_TaxYear >= 2022 ? row.First(28513) : nullptr;
  const int amounts = row.Has(21125) + row.Has(28872) + (third != nullptr);
  if (amounts > 0) CheckRowWithAmount(chk, row);
  if (amounts > 1) chk.PostNode(kError5, row.head, 957);
  if (third && third->companion.empty()) chk.PostNode(kError5, *third, 1141);
}

// 21280 needs one of these amounts.
void RequireAmount(Chk& chk, const ClassRow& row, std::initializer_list<int> kwNos) {
  if (row.Has(21280) && !row.HasAny(kwNos))
    chk.PostNode(kWarning2, row.head, kMsgAmountMissing,
                 AlternativeNames(kwNos, NameCase::kCapitals));
}

// From 2022, the code of 22091 decides which amount that is.
void RequireAmountByCode(Chk& chk, const ClassRow& row) {
  if (row.HasCode(22091, 1)) {
    RequireAmount(chk, row, {28513});
    if (row.Has(kw::AssetDescription)) chk.RequireBeside(kWarning6, row.head, 26666);
  } else if (row.HasCode(22091, 2)) {
    RequireAmount(chk, row, {21125, 28872});
  }
}

}  // namespace

void CheckClass14(Chk& chk, const ClassRow& row) {
  CheckAmounts(chk, row);
  if (Between(2018, 2021).Contains(g_TaxYear)) RequireAmount(chk, row, {21125, 28872});
  if (g_TaxYear >= 2022) RequireAmountByCode(chk, row);
  for (const Limit& limit : InTaxYear(kLimits21080))
    if (IsAbove(row.Sum(21080), limit.amount)) chk.PostKwRow(kWarning2, 21080, row.No(), 330);
}

}  // namespace kvw1z
