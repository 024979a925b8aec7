// Investment slips of codes 21 and 22: each credit agrees with the amount that earns it.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"

namespace kvw1z {
namespace {

struct Credit {
  int baseKw;
  int kw;
  Interval years;
  double rate = 0;
  double ceiling = 0;
  int message = 0;  // none where the credit only needs its base
  std::string_view text = {};
};

constexpr Credit kCredits[] = {
    {13397, 15429, {}, 0.15, 750, 87},
    {13399, 15430, {}, 0.15, 750, 88},
    {15431, 14330, {}, 0.15, 750, 89},
    {15432, 15434, Before(2015), 0.15, 750, 90},
    {15432, 15434, 2015, 0.25, 750, 108},
    {15432, 15434, From(2016)},
    {15433, 15435, Before(2010), 0.25, 1250, 102, "15%"},
    {15433, 15435, Between(2010, 2014), 0.25, 1250, 91, "15%"},
    {15433, 15435, 2015, 0.2, 1250, 109, "15%"},
    {15433, 15435, Between(2016, 2021), 0.2, 1250, 236, "20%"},
    {15433, 15435, From(2022), 0.15, 1250, 236, "15%"},
};

// A credit needs its base, and is the year's share of it, up to a ceiling.
void CheckCredit(Chk& chk, const Row& row, const Credit& credit) {
  const KwDataItem* entered = row.First(credit.kw);
  if (!entered) return;
  if (!row.Has(credit.baseKw)) return chk.RequireInRow(kWarning6, *entered, credit.baseKw);
  const double expected = std::min(row.Sum(credit.baseKw) * credit.rate, credit.ceiling);
  if (!IsWithinADollar(row.Sum(credit.kw), expected))
    chk.PostNode(kWarning2, *entered, credit.message, credit.text);
}

// A total is the amount that earns its credits. A wrong one is reported at the first of them.
void CheckTotal(Chk& chk, const Row& row, int totalKw, double expected,
                std::initializer_list<int> creditKws, int message) {
  if (!row.Has(totalKw)) return chk.PostKwRow(kWarning6, totalKw, row.No(), kMsgRequired);
  if (IsWithinADollar(row.Sum(totalKw), expected)) return;
  for (const int creditKw : creditKws)
    if (row.Has(creditKw)) return chk.PostNode(kWarning2, *row.First(creditKw), message);
}

void CheckTotal15436(Chk& chk, const Row& row) {
  if (!row.HasAny({15437, 15438})) return;
  const double first = row.Sum(15437);
  const double second = row.Sum(15438);
  if (g_TaxYear < 2015)
    CheckTotal(chk, row, 15436, first / 0.15 + second / 0.25, {15437, 15438}, 92);
  else if (g_TaxYear == 2015)
    CheckTotal(chk, row, 15436, first / 0.25 + second / 0.2, {15437, 15438}, 110);
  else
    CheckTotal(chk, row, 15436, second / 0.2, {15438}, 237);
}

void CheckTotal15439(Chk& chk, const Row& row) {
  if (!row.HasAny({15440, 15441})) return;
  const double expected = row.Sum(15440) / 0.15 + row.Sum(15441) / 0.25 + row.Sum(16310) / 0.2;
  CheckTotal(chk, row, 15439, expected, {15440, 15441}, 93);
}

}  // namespace

void ChkT1::CheckSlipCredits() {
  if (g_TaxYear < 2007) return;
  const Codes slipCodes = g_TaxYear < 2016 ? Codes{21} : Codes{21, 22};
  for (const KwDataItem& slip : ValuesWithCode(kw::InvestmentSlip, slipCodes)) {
    for (const Credit& credit : InTaxYear(kCredits)) CheckCredit(*this, Row(slip), credit);
    CheckTotal15436(*this, Row(slip));
    CheckTotal15439(*this, Row(slip));
  }
}

}  // namespace kvw1z
