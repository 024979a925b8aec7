// Amounts that stay within the incomes to which they belong, and keywords that come in pairs.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

void CheckTotalWithin(Chk& chk, int kwNo, double limit, int message) {
  if (IsAbove(KwSum(kwNo), limit + kHalfCent)) chk.PostKw(kWarning2, kwNo, message);
}

// The next value of column 1 in its row takes the place of a value of the main column.
double AmountOrColumn1(const KwDataItem& income) {
  for (const KwDataItem& other : Row(income).Values(kw::EmploymentIncome))
    if (other.column == 1 && other.subRow >= income.subRow) return other.Amount();
  return income.Amount();
}

double SumKw15079() {
  double sum = 0;
  for (const KwDataItem& income : InMainColumn(Values(kw::EmploymentIncome)))
    sum += AmountOrColumn1(income);
  return sum;
}

double QuebecIncome() {
  return KwHasValue(kw::QuebecEarnings) ? KwSum(kw::QuebecEarnings) : SumKw15079();
}

}  // namespace

void ChkT1::CheckTotals() {
  double limitOf12005 = 0;
  for (const int kwNo : {12720, 12004, 12721, 12722, 12723, 12724}) limitOf12005 += KwSum(kwNo);
  CheckTotalWithin(*this, 12005, limitOf12005, 453);

  const double income = KwSum(kw::EmploymentIncome);
  if (IsAbove(income, kHalfCent)) CheckTotalWithin(*this, kw::EiEarnings, income, 195);
  if (IsQuebecReturn())
    CheckTotalWithin(*this, kw::QppEarnings, QuebecIncome(), 751);
  else
    CheckTotalWithin(*this, kw::CppEarnings, income, 196);
}

// No amount exceeds the 13134 of its row. The first row that lacks one ends the search.
void ChkT1::CheckKw13098() {
  for (const KwDataItem& amount : Values(13098)) {
    const KwDataItem* limit = Row(amount).First(13134);
    if (!limit) return;
    if (!amount.value.empty() && limit->Amount() < amount.Amount())
      return PostNode(kWarning2, amount, 587);
  }
}

// A row with the first keyword of a pair needs the second.
void ChkT1::CheckRequiredPairs() {
  CheckRowsMatch(kError1, kw::EiEarnings, kw::EiPremiums, 184);
  CheckRowsMatch(kError1, 7007, 6001, 451);
  CheckRowsMatch(kWarning2, 12655, kw::StatusChangeDate, 937);
}

// The rows of these tables each need their year.
void ChkT1::CheckExpectedPairs() {
  CheckRowsMatch(kWarning2, 12070, 12071, 676);
  if (g_ProgramVersion < 1101) CheckRowsMatch(kWarning2, 12058, 12060, 676);
  CheckRowsMatch(kWarning2, 12221, 12648, 676);
  CheckRowsMatch(kWarning2, 12021, 12022, 676);
  CheckRowsMatch(kWarning2, 12330, 12331, 676);
}

}  // namespace kvw1z
