// The rows of 17007, whose code must suit the sign of their net amount, and those of 12633.
#include <cmath>

#include "checks/base/vocabulary.h"
#include "checks/shared/split_totals.h"
#include "checks/t1/chk_t1.h"
#include "keywords/dictionary/dictionary.h"

namespace kvw1z {
namespace {

constexpr int kUsualAmountKw = 13789;

// Two years have a keyword of their own that may stand in place of the usual amount.
struct SubstituteAmount {
  Interval years;
  int kw;
  int limitKw;
};

constexpr SubstituteAmount kSubstitutes[] = {{1994, 12944, 12403}, {1995, 12467, 12468}};

bool HasUsualAmount(const Row& row) {
  return row.Has(kUsualAmountKw) || (row.Has(12426) && !Between(1996, 1999).Contains(g_TaxYear));
}

// Null when the row goes by the usual amount.
const SubstituteAmount* SubstituteFor(const KwDataItem& head) {
  if (HasUsualAmount(Row(head))) return nullptr;
  for (const SubstituteAmount& substitute : InTaxYear(kSubstitutes))
    if (OptionRequiresCode(FindKeywordIndex(substitute.kw), head.Number())) return &substitute;
  return nullptr;
}

double Deductions(const Row& row) { return row.Sum(13786) + row.Sum(13787); }

// It is at most a tenth above its limit, and covers the deductions.
void CheckSubstitute(Chk& chk, const Row& row, const SubstituteAmount& substitute) {
  const double amount = row.Sum(substitute.kw);
  if (row.Has(substitute.limitKw) && IsAbove(amount, row.Sum(substitute.limitKw) * 1.1))
    chk.PostKwRow(kWarning2, substitute.kw, row.No(), 961);
  if (row.Has(substitute.kw) && IsAbove(Deductions(row), amount))
    chk.PostKwRow(kWarning2, substitute.kw, row.No(), 921);
}

// In 2004 it stays within the net amount; after that it is not allowed.
void CheckKw12404(Chk& chk, const Row& row) {
  const double amount = row.Sum(12404);
  if (!IsAbove(amount, 0)) return;
  if (g_TaxYear >= 2005) chk.PostKwRow(kWarning2, 12404, row.No(), 46);
  if (g_TaxYear == 2004 && IsAbove(Deductions(row) + amount, row.Sum(kUsualAmountKw)))
    chk.PostKwRow(kWarning2, 12404, row.No(), 45);
}

bool LossNeeds12319(const KwDataItem& head) {
  if (g_TaxYear > 1997) return false;
  return IsOneOf(head.Number(), {4, 13}) ||
         (head.Number() == 17 && IsOneOf(Row(head).Code(12409), {2, 3, 4}));
}

// Code 1 allows no loss, and code 8 no gain.
void CheckSignOfNetAmount(Chk& chk, const KwDataItem& head, int amountKw) {
  const Row row(head);
  const bool isLoss = IsAbove(Deductions(row), row.Sum(amountKw));
  const bool isGain = IsAbove(row.Sum(amountKw), Deductions(row));
  if (head.Number() == 1 && isLoss && KwHasValue(amountKw)) chk.PostNode(kWarning2, head, 650);
  if (head.Number() == 8 && isGain) chk.PostNode(kWarning2, head, 652);
  if (isLoss && LossNeeds12319(head) && !row.Has(12319) && amountKw != 12944 && row.Has(amountKw))
    chk.PostNode(kWarning2, head, 651);
}

void CheckRow17007(Chk& chk, const KwDataItem& head) {
  const Row row(head);
  const SubstituteAmount* substitute = SubstituteFor(head);
  if (HasUsualAmount(row)) chk.RequireInRow(kWarning2, head, 12690, 680);
  if (substitute) CheckSubstitute(chk, row, *substitute);
  CheckKw12404(chk, row);
  CheckSignOfNetAmount(chk, head, substitute ? substitute->kw : kUsualAmountKw);
}

// Over the rows of code 1 the first two keywords balance, and the third needs 12637.
void CheckRows12154(Chk& chk, int firstKw, int secondKw, int thirdKw) {
  double difference = 0;
  for (const KwDataItem& head : Values(12154)) {
    if (head.Number() != 1) continue;
    const Row row(head);
    difference += row.Sum(firstKw) - row.Sum(secondKw);
    if (IsAbove(row.Sum(thirdKw), 0) && !KwExists(12637))
      chk.PostKwRow(kWarning2, thirdKw, head.row, 659);
  }
  if (IsAbove(std::abs(difference), kHalfCent))
    chk.PostKwRow(kWarning2, 12154, Values(12154).back().row, 661);
}

// Each row has a total, which its two shares fit.
void CheckRows12633(Chk& chk) {
  chk.CheckRowsMatch(kError1, 12633, 12224, 665);
  if (g_TaxYear == 2015) chk.CheckRowsMatch(kError1, 12633, 15934, 665);
  for (const KwDataItem& head : Values(12633)) {
    const int totalKw = g_TaxYear == 2015 && IsOneOf(head.Code(), {10, 11}) ? 15934 : 12224;
    const SplitTotal split = {.total = totalKw, .firstShare = 12027, .secondShare = 12226};
    CheckSharesOfTotal(chk, Row(head), split);
    if (g_TaxYear <= 2014 && head.Code() != 12) CheckLoneShare(chk, Row(head), split);
  }
}

// Up to 2011, code 5 of 17010 needs a row of 17007.
void CheckCode5Of17010(Chk& chk) {
  if (g_TaxYear > 2011 || KwExists(17007)) return;
  for (const KwDataItem& value : ValuesWithCode(17010, 5)) chk.PostNode(kWarning2, value, 754);
}

}  // namespace

void ChkT1::CheckCodes17007() {
  for (const KwDataItem& head : Values(17007)) CheckRow17007(*this, head);
  if (g_TaxYear % 100 == 90) CheckRows12154(*this, 12096, 12097, 13677);
  if (g_TaxYear % 100 == 91) CheckRows12154(*this, 12676, 12677, 12096);
  CheckRows12633(*this);
  CheckCode5Of17010(*this);
}

}  // namespace kvw1z
