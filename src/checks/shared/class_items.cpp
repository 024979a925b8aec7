// The rules on what a class row owns through links: its described assets, items and shares.
#include <algorithm>
#include <set>

#include "checks/base/vocabulary.h"
#include "checks/shared/class_rules.h"

namespace kvw1z {
namespace {

// An absent amount is no fault here; only one that stands without its companion is.
void RequireCompanion(Chk& chk, const KwDataItem* amount) {
  if (amount && amount->companion.empty()) chk.PostNode(kError5, *amount, 1141);
}

void CheckItem(Chk& chk, const KwDataItem& item, const ClassLayout& layout) {
  const KwDataItem* amount = Instance(item).First(layout.itemAmount);
  RequireCompanion(chk, amount);
  // Outside these years the second kind of amount is ignored altogether. Within them an item may
  // have either kind, but not both.
  if (!layout.otherItemAmountYears.Contains(g_TaxYear)) return;
  const KwDataItem* otherAmount = Instance(item).First(layout.otherItemAmount);
  RequireCompanion(chk, otherAmount);
  if (amount && otherAmount) chk.PostNode(kError5, item, 957);
}

void CheckDescriptionsMatch(Chk& chk, const ClassRow& row) {
  // Holds views of the values' texts, not copies, so the values must stay unchanged while the set
  // is in use. The comparison goes one way: an item description that no asset uses is not
  // reported.
  std::set<std::string_view> known;
  for (const KwDataItem& description : row.Values(row.layout.itemDescription))
    known.insert(description.value);
  for (const KwDataItem& description : row.Values(kw::AssetDescription))
    if (!known.contains(description.value)) chk.PostNode(kWarning2, description, 800);
}

// Looks for a single amount other than 0 instead of a sum, so 100 and -100 do not cancel out.
bool HasAmount(const Row& row, int kwNo) {
  return std::ranges::any_of(InMainColumn(row.Values(kwNo)),
                             [](const KwDataItem& value) { return value.Amount() != 0; });
}

double TotalPercentage(const ClassRow& row) {
  double total = 0;
  for (const KwDataItem& share : row.Values(row.layout.share))
    total += Instance(share).Sum(row.layout.percentage);
  return total;
}

}  // namespace

void RequireAssetAmounts(Chk& chk, const KwDataItem& description) {
  const Instance asset(description);
  if (!asset.Has(26761)) chk.PostKwRow(kWarning2, kw::AssetDescription, description.row, 747);
  if (!asset.Has(26762)) chk.PostKwRow(kWarning2, kw::AssetDescription, description.row, 746);
}

void CheckItems(Chk& chk, const ClassRow& row) {
  for (const KwDataItem& item : row.Values(row.layout.item)) CheckItem(chk, item, row.layout);
  // A row with 26666 is excused from matching descriptions, though its items are still checked.
  if (!row.Has(26666)) CheckDescriptionsMatch(chk, row);
}

void CheckShares(Chk& chk, const ClassRow& row, std::initializer_list<int> amountKws) {
  // Without an amount other than 0 there is nothing to share out, so neither message is due.
  if (std::ranges::none_of(amountKws, [&](int kwNo) { return HasAmount(row, kwNo); })) return;
  if (!row.Has(row.layout.share))
    chk.PostNode(kNotice3, row.head, 106);
  else if (!IsSameAmount(TotalPercentage(row), 100))
    chk.PostNode(kNotice3, row.head, 107);
}

}  // namespace kvw1z
