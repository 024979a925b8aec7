// The rows of 26570: what their codes call for, and the amounts that balance in them.
#include "checks/base/vocabulary.h"
#include "checks/shared/pair_rules.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

constexpr StatusOfRows kStatus = {
    .needed = 54, .missingMessage = 228, .related = 55, .reviewKw = 28163, .reviewMessage = 495};

// By their codes: opening + added - subtracted = closing.
struct Balance {
  int opening;
  int added;
  int subtracted;
  int closing;
};

constexpr Balance kBalances25296[] = {{7, 11, 12, 8}, {9, 13, 14, 10}};
constexpr Balance kBalances25283[] = {
    {1, 17, 18, 2}, {3, 19, 20, 4}, {5, 21, 22, 6}, {15, 23, 24, 16}};

// A row to which nothing is added, and from which nothing is subtracted, need not balance.
bool IsInBalance(const Row& row, int kwNo, const Balance& codes) {
  return !row.HasCode(kwNo, {codes.added, codes.subtracted}) ||
         IsSameAmount(row.SumCodes(kwNo, {codes.opening, codes.added}),
                      row.SumCodes(kwNo, {codes.subtracted, codes.closing}));
}

void CheckBalances(Chk& chk, int kwNo, std::span<const Balance> balances) {
  for (const KwDataItem& head : Values(26570))
    for (const Balance& balance : balances)
      if (!IsInBalance(Row(head), kwNo, balance)) chk.PostKwAtNode(kError1, kwNo, head, 644);
}

// The first 26568 of the row needs a linked 26793.
void Require26793(Chk& chk, const Row& row) {
  const KwDataItem* owner = row.First(26568);
  if (!owner) return;
  const Instance details(*owner);
  if (!details.IsLinked())
    chk.RequireInInstance(kError5, *owner, 26793);
  else if (!details.Has(26793))
    chk.Post(kError5, details.PosOf(26793), kMsgRequired);
}

// Rows of these codes need their details and a return status.
void CheckCodes6And8And9(Chk& chk) {
  const Selection heads = ValuesWithCode(26570, {6, 8, 9});
  for (const KwDataItem& head : heads) Require26793(chk, Row(head));
  CheckStatusOfRows(chk, heads, kStatus);
}

}  // namespace

void ChkT2::CheckAmountPairs25283() {
  if (g_TaxYear >= 2017) CheckCodes6And8And9(*this);
  if (g_TaxYear >= 2020) CheckBalances(*this, 25296, kBalances25296);
  if (g_TaxYear >= 2022) CheckBalances(*this, 25283, kBalances25283);
}

}  // namespace kvw1z
