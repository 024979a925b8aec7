/*
 * Checks the partnership's rows of asset classes. The shared CheckClassRows gets two tables:
 * kLayout says which keyword plays which part in a row, and kRules says which checks a class calls
 * for and from which year. The small functions here fill in what the shared rules leave to the
 * form.
 */
#include "checks/base/vocabulary.h"
#include "checks/shared/class_rules.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {
namespace {

constexpr int kContents[] = {21080, 21110, 21125, 21108, 26113, 27075, 26112, 26114, 26107, 26109,
                             21120, 29291, 29317, 29314, 29316, 28511, 28512, 28513, 28514};

constexpr ClassLayout kLayout = {
    .contents = kContents,
    .codedItem = 29315,
    .itemClass = 73,
    .item = 29332,
    .itemAmount = 29330,
    .otherItemAmount = 29459,
    .otherItemAmountYears = From(2019),
    .itemDescription = 29310,
    .share = 29331,
    .percentage = 22930,
    .firstAmount = 29291,
    .secondAmount = 29314,
    .oneAmountClasses = {1, 17, 39, 40, 49, 61, 62, 68, 70, 73, 79},
};

void CheckDescribedAssets(Chk& chk, const ClassRow& row) {
  for (const KwDataItem& asset : row.Values(kw::AssetDescription)) RequireAssetAmounts(chk, asset);
}

// 21125 needs 21280, and from 2018 rules out 29317.
void CheckClass14(Chk& chk, const ClassRow& row) {
  // Both rules hang on 21125, so a row without it is left alone. With it, one row can get both
  // messages.
  if (!row.Has(21125)) return;
  chk.RequireInRow(kWarning2, row.head, 21280, 878);
  if (g_TaxYear >= 2018 && row.Has(29317)) chk.PostNode(kError1, row.head, 957);
}

// CheckShares also takes the amounts to look at, so this wrapper gives it the two-argument shape
// of the other entries in kRules.
void CheckSharesOfAmounts(Chk& chk, const ClassRow& row) { CheckShares(chk, row, {21108, 21110}); }

// A class can fall under several rules: 52 takes both companion checks as well as the general
// ones. The class for CheckItems comes from kLayout, so the two tables stay in step.
constexpr ClassRule kRules[] = {
    {AllClassesBut(2), CheckRowIsFilled},
    {{41, 42}, CheckCode26116},
    {kDescribedClasses, CheckDescribedAssets},
    {35, CheckPeriodOf21110},
    {AllClassesBut(42), CheckSum21270},
    {35, CheckPeriodOf21240},
    {{Between(51, 60)}, CheckCompanionOf21080},
    {{51, 52}, CheckCompanionOf21063},
    {14, CheckClass14},
    {43, CheckEarlyDate21130},
    {{61, 68}, CheckSharesOfAmounts, From(2016)},
    {kLayout.itemClass, CheckItems, From(2019)},
    {kAnyCode, CheckOneAmountPerRow},
};

}  // namespace

void ChkT5013::CheckClassTables() { CheckClassRows(*this, kLayout, kRules); }

void ChkT5013::CheckClassRows21100() { CheckCodes29647(*this, 29646, 1); }

}  // namespace kvw1z
