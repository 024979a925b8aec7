// The amounts in the rows of 12461, a table of slips of many types, agree with each other.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "checks/t1/slip_types.h"
#include "checks/t1/sum_limits.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

constexpr int kMsgPortionsExceedWhole = 637;

// In a row of type 2, 12446 stays within 12431 and 12432 together.
void CheckKw12446(Chk& chk) {
  for (const KwDataItem& amount : Values(12446)) {
    const Row row(amount);
    if (row.Code(kw::InvestmentSlip) == 2 &&
        IsAbove(row.Sum(12446), row.Sum(12431) + kDime + row.Sum(12432)))
      chk.PostNode(kWarning2, amount, 760);
  }
}

void CheckWithin12436(Chk& chk, int kwNo, int message) {
  for (const KwDataItem& amount : Values(kwNo))
    if (IsAbove(Row(amount).Sum(kwNo), Row(amount).Sum(12436) + kDime))
      chk.PostNode(kWarning2, amount, message);
}

// Each code of 13905 stands in 13907 too.
void CheckCodes13905(Chk& chk) {
  for (const KwDataItem& value : Values(13905))
    if (!Row(value).HasCode(13907, value.Code())) chk.PostNode(kWarning2, value, 768);
}

void CheckSums12526(Chk& chk) {
  if (g_TaxYear <= 2017) {
    CheckSumNotAbove(chk, {12526, 8}, {12526, 1}, 276);
    CheckSumNotAbove(chk, {12526, {10, 21}}, {12526, 1}, 276);
  } else {
    CheckSumNotAbove(chk, {12526, {10, 13}}, {12526, 1}, 276);
  }
  CheckSumNotAbove(chk, {12526, 9}, {12526, {8, 10}}, 277);
}

// Codes 8 and 10 do not share a row.
void CheckCodes12526(Chk& chk) {
  for (const KwDataItem& amount : InMainColumn(Values(12526)))
    if (amount.Code() == 8)
      for (const KwDataItem& other : Row(amount).ValuesWithCode(12526, 10))
        chk.PostNode(kWarning2, other, 275);
}

// An amount needs 12517 or 12519.
void CheckKw12516(Chk& chk) {
  for (const KwDataItem& amount : Values(12516))
    if (amount.Amount() > 0 && !Row(amount).HasAny({12519, 12517}))
      chk.PostKwRow(kWarning2, 12517, amount.row, 635);
}

// On most types of slip, a dollar or more in 13184 needs a 13183 that is free of question marks.
void CheckKw13183(Chk& chk) {
  for (const KwDataItem& slip : Values(kw::InvestmentSlip)) {
    const Row row(slip);
    if (IsOneOf(slip.Code(), {3, 12, 30}) || row.Amount(13184) < 1) continue;
    if (!row.Has(13183) || row.Text(13183).find('?') != std::string_view::npos)
      chk.PostKwAtNode(kWarning6, 13183, *row.First(13184), kMsgRequired);
  }
}

// Up to 2002 it may have 12517 or 12519, but not both.
void CheckKw12515(Chk& chk) {
  if (g_TaxYear > 2002) return;
  for (const KwDataItem& value : Values(12515))
    if (Row(value).Has(12519) && Row(value).Has(12517))
      chk.PostKwRow(kWarning2, 12517, value.row, 398);
}

constexpr CodeGroups kPortionedAmounts[] = {
    {13210, 3, {4, 11}},
    {13212, {2, 10}, {4, 11}},
    {13209, {5, 7}, {14, 11}},
    {14058, 1, 2},
    {13214, {1, 3}, {4, 7}},
    {12488, {13, 14, 15, 1, 2, 3, 4, 9, 7, 10}, {16, 20}},
    {12436, {3, 1, 2, 10}, {11, 12}},
    {13186, 1, {3, 4, 5, 2}},
    {12004, {1, 4}, 5},
    {14352, 1, 4},
};

// The portions of an amount add up to no more than it.
void CheckPortions(Chk& chk) {
  for (const CodeGroups& groups : kPortionedAmounts)
    CheckCodeGroupSums(chk, groups, kMsgPortionsExceedWhole);
  CheckSumNotAbove(chk, {13567, {2, 12}}, {13567, 1}, kMsgPortionsExceedWhole);
  CheckSumNotAbove(chk, {14028}, {12010}, 642);
  CheckSumNotAbove(chk, {12512, {3, 5}}, {13100}, 641);
  CheckCodeGroupSums(chk, {13207, 12, {3, 5}}, kMsgPortionsExceedWhole);
  CheckCodeGroupSums(chk, {13205, 1, {3, 4}}, kMsgPortionsExceedWhole);
}

// These keywords belong in rows that have one of the codes in 12487.
void RequireCodeOf12487(Chk& chk, const Codes& codes, std::initializer_list<int> kwNos) {
  for (const int kwNo : kwNos)
    for (const KwDataItem& value : Values(kwNo))
      if (!Row(value).HasCode(12487, codes)) chk.PostNode(kWarning2, value, 49);
}

void CheckKeywordsOf12487(Chk& chk) {
  RequireCodeOf12487(chk, {1, 4}, {14922, 14923, 14924, 14925, 14926, 12534, 12490});
  RequireCodeOf12487(
      chk, 2, {14927, 14928, 14929, 14930, 14931, 14934, 14935, 14936, 14933, 16767, 17168, 17169});
}

// From 2007, 14995 needs 13264; in Quebec each needs the other.
void CheckKw14995(Chk& chk) {
  if (g_TaxYear < 2007) return;
  const bool isBefore2017 = g_TaxYear < 2017;
  chk.CheckRowsMatch(kWarning2, 14995, 13264, isBefore2017 ? 492 : 497);
  if (IsQuebecReturn()) chk.CheckRowsMatch(kWarning2, 13264, 14995, isBefore2017 ? 493 : 498);
}

void RefuseCode99(Chk& chk) {
  for (const int kwNo : {13202, 13209, 13203, 12452, 12432, 16971})
    chk.RefuseCode(kError5, kwNo, 99);
}

}  // namespace

void ChkT1::CheckSlips12461() {
  CheckKw12446(*this);
  CheckWithin12436(*this, 12465, 761);
  CheckCodes13905(*this);
  CheckWithin12436(*this, 12460, 758);
  CheckRequiredKw(12487, 956);
  CheckRequiredKw(12483, 278);
  CheckSums12526(*this);
  CheckCodes12526(*this);
  CheckKw12516(*this);
  CheckKw13183(*this);
  CheckKw12515(*this);
  CheckSlipBreakdowns(*this);
  CheckType8Within13406(*this);
  CheckSlipsAgainst15972(*this);
  CheckCode6Needs13406(*this);
  CheckPortions(*this);
  CheckKeywordsOf12487(*this);
  CheckKw14995(*this);
  RefuseCode99(*this);
}

}  // namespace kvw1z
