/*
 * Compares sums of coded amounts in slip rows, picked by their type code, and posts a message
 * where they disagree. The checks within one row read it through Row, while those that span rows
 * add them up with SumCodesInRows. The entry points keep nothing between calls: they read the
 * entered values and g_TaxYear and write only to chk, so none relies on another having run.
 */
#include "checks/t1/slip_types.h"

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

// A breakdown may be left out, and may be off by less than a dollar.
bool IsWrongBreakdown(double breakdown, double total) {
  return IsAbove(breakdown, 0) && !IsWithinADollar(breakdown, total);
}

// Code 1 of 13086 is the total of its codes 2, 3, 4 and 10.
void CheckBreakdown13086(Chk& chk, const KwDataItem& slip) {
  const Row row(slip);
  const double breakdown = row.SumCodes(13086, {2, 3, 4, 10});
  const double total = row.SumCodes(13086, 1);
  if (row.HasCode(13086, 1)) {
    if (g_TaxYear == 1997) chk.RequireInRow(kWarning2, slip, 13503, 444);
    if (IsWrongBreakdown(breakdown, total)) chk.PostKwRow(kWarning2, 13086, slip.row, 446);
  } else if (IsAbove(breakdown, total + kHalfCent)) {
    // Without a code 1 the total is a sum of nothing, so portions of more than half a cent are
    // reported as lacking their total.
    chk.PostKwRow(kWarning2, 13086, slip.row, 445);
  }
}

// 16244 is the total of these keywords, and code 1 of 14097 needs 16245.
void CheckBreakdown16244(Chk& chk, const KwDataItem& slip) {
  const Row row(slip);
  double breakdown = 0;
  for (const int kwNo : {16245, 16246, 16247, 14621, 16249}) breakdown += row.Sum(kwNo);
  if (g_TaxYear >= 2020) breakdown += row.Sum(16803) + row.Sum(16679);
  if (IsWrongBreakdown(breakdown, row.Sum(16244))) chk.PostKwRow(kWarning2, 16244, slip.row, 446);
  if (row.HasCode(14097, 1)) chk.RequireInRow(kError5, slip, 16245);
}

void CheckCode59NotRepeated(Chk& chk, const Row& row) {
  const double amount = row.SumCodes(12432, 59);
  // A zero sum must stop here, or it would match a zero entered under one of the other codes.
  if (!IsAbove(amount, 0)) return;
  // The whole sum of code 59 is compared with a single entry of each code, so 100 and 50 under 59
  // match a 150 under 197.
  for (const int code : {79, 197, 198, 199, 200, 201, 202, 203, 204}) {
    const KwDataItem* other = row.FindCode(12432, code);
    if (other && IsSameAmount(other->Amount(), amount))
      chk.Post(kError1, PosOf(12432, other->row, other->subRow), 645);
  }
}

// Over the rows of these values.
double SumCodesInRows(const Selection& heads, int kwNo, const Codes& codes) {
  // Each head adds its whole row, so two heads in one row would count that row twice.
  double sum = 0;
  for (const KwDataItem& head : heads) sum += Row(head).SumCodes(kwNo, codes);
  return sum;
}

double SumCodesOfType(int type, int kwNo, int code) {
  return SumCodesInRows(ValuesWithCode(kw::InvestmentSlip, type), kwNo, code);
}

void RefuseCode201(Chk& chk, const Row& row) {
  for (const KwDataItem& amount : row.ValuesWithCode(12432, 201))
    chk.PostNode(kWarning2, amount, 647);
}

void RefuseAnswerOf14482(Chk& chk, const Row& row) {
  for (const KwDataItem& answer : row.Values(14482)) {
    // The refused answer changes with the year: 1 in 2016, 2 from 2017, and neither before.
    if (g_TaxYear == 2016 && answer.Number() == 1) chk.PostNode(kWarning2, answer, 911);
    if (g_TaxYear >= 2017 && answer.Number() == 2) chk.PostNode(kWarning2, answer, 779);
  }
}

// The two totals of code 6, each with a message of its own.
double FirstTotalOfCode6() {
  double total = SumCodesOfType(7, 15633, 6) + SumCodesOfType(29, 14459, 6);
  for (const KwDataItem& income : Values(kw::EmploymentIncome))
    total += Row(income).SumCodes(15633, 6);
  return total;
}

// The 14459 amounts of type 29 count in both totals, so from 2020 such an amount alone brings both
// messages. Before 2020 the zero keeps the second message away.
double SecondTotalOfCode6() {
  return g_TaxYear >= 2020 ? SumCodesOfType(1, 15241, 6) + SumCodesOfType(29, 14459, 6) : 0;
}

}  // namespace

void CheckSlipBreakdowns(Chk& chk) {
  for (const KwDataItem& slip : Values(kw::InvestmentSlip)) {
    if (slip.Code() == 18 && Between(1997, 2016).Contains(g_TaxYear))
      CheckBreakdown13086(chk, slip);
    if (slip.Code() == 18 && g_TaxYear >= 2017) CheckBreakdown16244(chk, slip);
    if (slip.Code() == 7 && g_TaxYear >= 2020) CheckCode59NotRepeated(chk, Row(slip));
  }
}

void CheckType8Within13406(Chk& chk) {
  if (g_TaxYear < 2015) return;
  const Selection heads = ValuesWithCode(13404, 1);
  // Only the row of the last 13404 with code 1 sets the limit, but the amounts of all type 8 rows
  // count against it: 300 and 200 exceed a limit of 400. With no such row the limit is zero and
  // the message goes to row 1.
  const Row last(heads.empty() ? 1 : heads.back().get().row);
  const double limit = heads.empty() ? 0 : last.SumCodes(13406, {1, 2});
  if (IsAbove(SumCodesOfType(8, 13211, 5), limit)) chk.PostKwRow(kWarning2, 13406, last.No(), 435);
}

void CheckSlipsAgainst15972(Chk& chk) {
  if (!KwExists(15972)) return;
  for (const KwDataItem& slip : Values(kw::InvestmentSlip)) {
    if (slip.Code() == 7 && g_TaxYear >= 2021) RefuseCode201(chk, Row(slip));
    if (slip.Code() == 13 && g_TaxYear >= 2021)
      chk.PostNode(kWarning2, slip, 648, g_TaxYear >= 2025 ? ", 137, 151" : "");
    if (slip.Code() == 30) RefuseAnswerOf14482(chk, Row(slip));
  }
}

void CheckCode6Needs13406(Chk& chk) {
  if (g_TaxYear < 2016) return;
  const Selection heads = ValuesWithCode(13404, 1);
  // Any code 2 total other than zero, even a negative one, satisfies the rule.
  if (!IsSameAmount(SumCodesInRows(heads, 13406, 2), 0)) return;
  const KwPos beside = heads.empty() ? PosOf(13406) : KwPos(heads.back().get());
  if (!IsSameAmount(FirstTotalOfCode6(), 0)) chk.PostKwAtNode(kWarning6, 13406, beside, 436);
  if (!IsSameAmount(SecondTotalOfCode6(), 0)) chk.PostKwAtNode(kWarning6, 13406, beside, 499);
}

}  // namespace kvw1z
