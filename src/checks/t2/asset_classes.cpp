/*
 * Applies the asset-class rules of the corporation return from a table rather than from branches.
 * kRules pairs sets of classes, some with an interval of years, with check functions, and kLayout
 * names the keywords that go with them. CheckClassTables hands both to CheckClassRows. The
 * functions defined here look at one row at a time, keep no state and post what they find, so a
 * new rule takes a function and an entry in kRules.
 */
#include <set>

#include "checks/base/vocabulary.h"
#include "checks/shared/class_rules.h"
#include "checks/t2/chk_t2.h"
#include "checks/t2/class_14.h"

namespace kvw1z {
namespace {

constexpr int kContents[] = {21080, 21110, 21125, 21108, 26113, 27075, 26112, 26114, 26107, 26109,
                             21120, 28870, 28872, 28873, 28817, 29316, 28514, 28512, 28511, 28513};

constexpr ClassLayout kLayout = {
    .contents = kContents,
    .codedItem = 28876,
    .itemClass = 41,
    .item = 28888,
    .itemAmount = 28889,
    .otherItemAmount = 27870,
    .otherItemAmountYears = From(2022),
    .itemDescription = 28892,
    .share = 28606,
    .percentage = 28608,
    .firstAmount = 28870,
    .secondAmount = 28873,
    .oneAmountClasses = {1, 17, 39, 40, 41, 61, 68, 70, 80},
};

// Code 1 of 28881 sets the flag. The checks here that test it stand in kRules with From(2018), so
// the flag changes nothing in them for earlier years.
bool IsFlagged(const Row& row) { return row.HasCode(28881, 1); }

// A described asset needs 21070, and code 7 of 21200 holds no '^'.
void CheckClass1(Chk& chk, const ClassRow& row) {
  if (row.Has(kw::AssetDescription)) chk.RequireBeside(kWarning6, row.head, 21070);
  for (const KwDataItem& value : row.ValuesWithCode(21200, 7))
    if (value.value.find('^') != std::string::npos) chk.PostNode(kWarning2, value, 777);
}

// In a flagged row, 28875 is what 28874 leaves of the total.
void CheckRemainder(Chk& chk, const Row& row, double total) {
  // With a total of 1000 and 28874 adding up to 300, 28875 must be 700. IsSameAmount takes the
  // place of == because sums of doubles are inexact: 0.1 + 0.2 is not exactly 0.3.
  if (IsFlagged(row) && !IsSameAmount(total - TotalOf(row.Values(28874)), row.Amount(28875)))
    chk.PostKwRow(kWarning2, 28875, row.No(), 573);
}

// A flagged row has no 28817, and the remainder comes from 28870 alone.
void CheckAmountsOfClass1(Chk& chk, const ClassRow& row) {
  if (IsFlagged(row) && row.Has(28817)) chk.PostNode(kWarning2, *row.First(28817), 571);
  CheckRemainder(chk, row, TotalOf(row.Values(28870)));
  // Unlike the two checks above, this one applies whether or not the row is flagged.
  if (row.Has(28875)) chk.RequireBeside(kWarning6, row.head, 28870);
}

// Classes 40 and 71 count 28873 as well: with 600 in 28870 and 400 in 28873 they start from 1000,
// where class 1 starts from 600.
void CheckRemainderOfBoth(Chk& chk, const ClassRow& row) {
  CheckRemainder(chk, row, TotalOf(row.Values(28870)) + TotalOf(row.Values(28873)));
}

// A remainder needs an amount from which it comes.
void RequireSourceOfRemainder(Chk& chk, const ClassRow& row) {
  if (row.Has(28875) && !row.HasAny({28870, 28873})) chk.PostNode(kWarning2, row.head, 798);
}

void ForbidAmountsWhenFlagged(Chk& chk, const ClassRow& row) {
  if (IsFlagged(row) && row.HasAny({21110, 21108, 21290})) chk.PostNode(kWarning2, row.head, 572);
}

// Each described asset has its amounts and its date.
void CheckDescribedAssets(Chk& chk, const ClassRow& row) {
  for (const KwDataItem& asset : row.Values(kw::AssetDescription)) {
    RequireAssetAmounts(chk, asset);
    if (!Instance(asset).Has(26767)) chk.PostKwRow(kWarning2, kw::AssetDescription, row.No(), 876);
    if (!Instance(asset).Has(26766)) chk.PostNode(kWarning2, asset, 1025);
  }
}

// A flagged row has no 21120, and amounts for only one of codes 1 and 2 of 28876.
void CheckFlaggedClass52(Chk& chk, const ClassRow& row) {
  if (!IsFlagged(row)) return;
  if (row.Has(21120)) chk.PostNode(kWarning2, *row.First(21120), 574);
  std::set<int> codesWithAmount;
  for (const KwDataItem& item : row.ValuesWithCode(28876, {1, 2})) {
    const KwDataItem* amount = Instance(item).First(28877);
    if (!amount) continue;
    codesWithAmount.insert(item.Code());
    // The set counts distinct codes, not items. Amounts under codes 1, 1 and 2 pass twice and post
    // at the third; any later amount in the row posts too, as the set never shrinks.
    if (codesWithAmount.size() > 1) chk.PostNode(kWarning2, *amount, 575);
  }
}

// Where 21115 has no code but 5, codes 1 and 2 of 21121 do not apply.
void CheckCodes21121(Chk& chk, const ClassRow& row) {
  // The counts are equal only if each 21115 has code 5: codes 5 and 5 go on, 5 and 3 return.
  // Without the Has test, a row that lacks 21115 would compare 0 with 0 and go on.
  if (!row.Has(21115) || row.ValuesWithCode(21115, 5).size() != row.Values(21115).size()) return;
  for (const KwDataItem& value : row.ValuesWithCode(21121, {1, 2}))
    chk.PostNode(kWarning2, value, 1146);
}

void CheckSharesOfAmounts(Chk& chk, const ClassRow& row) {
  // The entry in kRules starts in 2014, so this branch serves 2014 to 2017.
  if (g_TaxYear < 2018)
    CheckShares(chk, row, {21108, 21110});
  else
    CheckShares(chk, row, {21108, 21110, 28873, 28870});
}

constexpr ClassRule kRules[] = {
    {AllClassesBut(2), CheckRowIsFilled},
    {1, CheckClass1},
    {1, CheckAmountsOfClass1, From(2018)},
    {{41, 42}, CheckCode26116},
    {kDescribedClasses, CheckDescribedAssets},
    {{17, 40}, ForbidAmountsWhenFlagged, From(2018)},
    {40, RequireSourceOfRemainder, From(2018)},
    {40, CheckRemainderOfBoth, From(2018)},
    {kLayout.itemClass, CheckItems, From(2019)},
    {35, CheckPeriodOf21110},
    {AllClassesBut(42), CheckSum21270},
    {35, CheckPeriodOf21240},
    {{Between(51, 60)}, CheckCompanionOf21080},
    {52, CheckFlaggedClass52, From(2018)},
    {{51, 52}, CheckCompanionOf21063},
    {14, CheckClass14},
    {43, CheckEarlyDate21130},
    {kAnyCode, CheckCodes21121, From(2005)},
    {{61, 68}, CheckSharesOfAmounts, From(2014)},
    {71, RequireSourceOfRemainder, From(2018)},
    {{61, 68, 71}, ForbidAmountsWhenFlagged, From(2018)},
    {71, CheckRemainderOfBoth, From(2018)},
    {kAnyCode, CheckOneAmountPerRow},
};

}  // namespace

void ChkT2::CheckClassTables() { CheckClassRows(*this, kLayout, kRules); }

}  // namespace kvw1z
