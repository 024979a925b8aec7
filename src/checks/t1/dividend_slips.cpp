// Investment slips: the taxable amounts and credits on each agree with its actual dividends.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "checks/t1/rates.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

constexpr int kMsgQuebecAmountsIncomplete = 50;
constexpr int kMsgCounterpartMissing = 51;

struct DividendKind {
  DividendRates (*rates)(int taxYear);
  int actualKw;
  int taxableKw;
  int creditKw;
  int quebecActualKw;
  int furtherKw;  // Quebec dividends whose credit has a rate of its own
  double furtherCreditRate;
  int msgWrongTaxable;
  int msgWrongCredit;
};

constexpr DividendKind kKinds[] = {
    {GetEligibleDividendRates, kw::EligibleDividends, kw::EligibleTaxable, kw::EligibleCredit,
     kw::SecondEligibleDividends, 16409, kCreditRate16409, 62, 63},
    {GetOtherDividendRates, kw::OtherDividends, kw::OtherTaxable, kw::OtherCredit,
     kw::SecondOtherDividends, 16410, kCreditRate16410, 64, 65},
};

// The taxable amount is no more than the grossed-up dividends.
void CheckTaxableBefore2006(Chk& chk) {
  const double grossUp = GetOtherDividendRates(g_TaxYear).grossUp;
  for (const KwDataItem& dividends : Values(kw::OtherDividends)) {
    const Row row(dividends);
    if (IsAbove(row.Sum(kw::OtherTaxable), grossUp * row.Sum(kw::OtherDividends) + kDime))
      chk.PostKwRow(kWarning2, kw::OtherTaxable, row.No(), 757);
  }
}

// The first of the Quebec amounts that the slip lacks; 0 when they are complete.
int MissingQuebecAmount(const Row& row) {
  if (!row.HasAny({kw::SecondEligibleDividends, kw::SecondOtherDividends}))
    return kw::SecondEligibleDividends;
  if (!row.Has(kw::SecondTaxable)) return kw::SecondTaxable;
  return row.Has(kw::SecondCredit) ? 0 : kw::SecondCredit;
}

// The Quebec amounts come all together, and a Quebec return with dividends needs them.
void CheckQuebecAmountsComplete(Chk& chk, const KwDataItem& slip) {
  const Row row(slip);
  if (row.HasAny({kw::SecondEligibleDividends, kw::SecondOtherDividends, kw::SecondTaxable,
                  kw::SecondCredit})) {
    if (const int missing = MissingQuebecAmount(row))
      chk.PostKwAtNode(kError1, missing, slip, kMsgQuebecAmountsIncomplete);
  } else if (IsQuebecReturn() &&
             row.HasAny({kw::EligibleDividends, kw::EligibleTaxable, kw::EligibleCredit,
                         kw::OtherDividends, kw::OtherTaxable, kw::OtherCredit})) {
    chk.PostKwAtNode(kError1, kw::SecondOtherDividends, slip, kMsgCounterpartMissing);
  }
}

// Each kind of dividend has both its federal and its Quebec amount, or neither.
void CheckCounterparts(Chk& chk, const KwDataItem& slip) {
  for (const DividendKind& kind : kKinds) {
    const bool hasFederal = Row(slip).HasAny({kind.actualKw, kind.taxableKw});
    if (hasFederal != Row(slip).Has(kind.quebecActualKw))
      chk.PostKwAtNode(kError1, hasFederal ? kind.quebecActualKw : kind.actualKw, slip,
                       kMsgCounterpartMissing);
  }
}

// Where the slip gives the amount, it is the expected one.
void CheckAmount(Chk& chk, const KwDataItem& slip, int kwNo, double expected, int message) {
  const KwDataItem* entered = Row(slip).First(kwNo);
  if (entered && !IsWithinADollar(entered->Amount(), expected))
    chk.PostKwAtNode(kWarning2, kwNo, slip, message, FormatAmountPair(expected, entered->Amount()));
}

// The taxable amount follows from the dividends, and the credit from the taxable amount.
void CheckFederalAmounts(Chk& chk, const KwDataItem& slip, const DividendKind& kind) {
  const Row row(slip);
  const DividendRates rates = kind.rates(g_TaxYear);
  if (row.Has(kind.actualKw))
    CheckAmount(chk, slip, kind.taxableKw, row.Amount(kind.actualKw) * rates.grossUp,
                kind.msgWrongTaxable);
  const double credit = row.Has(kind.taxableKw)
                            ? rates.creditRate * row.Amount(kind.taxableKw)
                            : rates.creditRate * rates.grossUp * row.Sum(kind.actualKw);
  CheckAmount(chk, slip, kind.creditKw, credit, kind.msgWrongCredit);
}

// A slip without Quebec dividends of a kind has the federal ones in their place.
double QuebecDividends(const Row& row, const DividendKind& kind, bool countsFurther) {
  const bool hasOwn = row.Has(kind.quebecActualKw) || (countsFurther && row.Has(kind.furtherKw));
  return row.Sum(hasOwn ? kind.quebecActualKw : kind.actualKw);
}

double ExpectedQuebecTaxable(const Row& row) {
  double taxable = 0;
  for (const DividendKind& kind : kKinds)
    taxable += (QuebecDividends(row, kind, /*countsFurther=*/true) + row.Sum(kind.furtherKw)) *
               kind.rates(g_TaxYear).grossUp;
  return taxable;
}

double ExpectedQuebecCredit(const Row& row) {
  const bool countsFurther = g_TaxYear >= 2018;
  double credit = 0;
  for (const DividendKind& kind : kKinds) {
    const DividendRates rates = kind.rates(g_TaxYear);
    credit += QuebecDividends(row, kind, countsFurther) * rates.grossUp * rates.quebecCreditRate;
    if (countsFurther) credit += row.Sum(kind.furtherKw) * rates.grossUp * kind.furtherCreditRate;
  }
  return credit;
}

void CheckAmounts(Chk& chk, const KwDataItem& slip) {
  for (const DividendKind& kind : kKinds) CheckFederalAmounts(chk, slip, kind);
  CheckAmount(chk, slip, kw::SecondTaxable, ExpectedQuebecTaxable(Row(slip)), 66);
  CheckAmount(chk, slip, kw::SecondCredit, ExpectedQuebecCredit(Row(slip)), 67);
}

}  // namespace

void ChkT1::CheckDividendSlips() {
  if (g_TaxYear < 2006) return CheckTaxableBefore2006(*this);
  for (const KwDataItem& slip : Values(kw::InvestmentSlip)) {
    if (g_TaxYear <= 2007) CheckQuebecAmountsComplete(*this, slip);
    if (Between(2008, 2010).Contains(g_TaxYear) && IsQuebecReturn()) CheckCounterparts(*this, slip);
    if (g_TaxYear >= 2007) CheckAmounts(*this, slip);
  }
}

}  // namespace kvw1z
