// The rules on asset classes that a corporation and a partnership have in common. Each return type
// lists its rules, with their classes and years, in a table of ClassRule.
#pragma once

#include <span>

#include "checks/base/chk.h"

namespace kvw1z {

// Where the class rows of the two return types differ.
struct ClassLayout {
  std::span<const int> contents;  // any of these keeps a row from being empty
  int codedItem;                  // owns values of 28877

  // An item owns one of two amounts.
  int itemClass;
  int item;
  int itemAmount;
  int otherItemAmount;
  Interval otherItemAmountYears;
  int itemDescription;

  // A share owns its percentages.
  int share;
  int percentage;

  // The two amounts of which some years allow a class row only one.
  int firstAmount;
  int secondAmount;
  Codes oneAmountClasses;
};

// The row that a value of kw::AssetClass opens.
struct ClassRow : Row {
  ClassRow(const KwDataItem& head, const ClassLayout& layout)
      : Row(head), head(head), layout(layout) {}

  const KwDataItem& head;
  const ClassLayout& layout;
};

struct ClassRule {
  Codes classes;
  void (*check)(Chk&, const ClassRow&);
  Interval years;
};

constexpr Codes AllClassesBut(int code) { return {Before(code), From(code + 1)}; }
inline constexpr Codes kDescribedClasses = {Before(1), Between(2, 40), From(43)};

// Checks the amounts that are linked to class rows, then applies the rules to one row after
// another.
void CheckClassRows(Chk& chk, const ClassLayout& layout, std::span<const ClassRule> rules);

// The row holds something besides its class.
void CheckRowIsFilled(Chk& chk, const ClassRow& row);
// Code 1 of 26116 is for periods that start by 22 February 1994.
void CheckCode26116(Chk& chk, const ClassRow& row);
// 21110 is for periods that start by 25 February 1992.
void CheckPeriodOf21110(Chk& chk, const ClassRow& row);
// 21240 is for periods that end by 1991.
void CheckPeriodOf21240(Chk& chk, const ClassRow& row);
// 21270 does not exceed 21080.
void CheckSum21270(Chk& chk, const ClassRow& row);
// More than a cent of 21080 needs 21063 in classes 51 and 52, and 21060 in the others.
void CheckCompanionOf21080(Chk& chk, const ClassRow& row);
// The companion of 21063 is at least 1.
void CheckCompanionOf21063(Chk& chk, const ClassRow& row);
// With jurisdiction 2, a date up to March 2000 needs code 25 of 23440 in the first row of 23312.
void CheckEarlyDate21130(Chk& chk, const ClassRow& row);
// Some year ends allow a class row only one amount.
void CheckOneAmountPerRow(Chk& chk, const ClassRow& row);

// A described asset has its values of 26761 and 26762.
void RequireAssetAmounts(Chk& chk, const KwDataItem& description);
// Each item has only one amount, with its companion; each described asset is one of the items.
void CheckItems(Chk& chk, const ClassRow& row);
// A row with an amount in one of these keywords has shares, and they add up to 100%.
void CheckShares(Chk& chk, const ClassRow& row, std::initializer_list<int> amountKws);

// From 2025, in rows that have one of the codes, codes 2 and 3 of 29647 each need a keyword.
void CheckCodes29647(Chk& chk, int headKw, const Codes& headCodes);

}  // namespace kvw1z
