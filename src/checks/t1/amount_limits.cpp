// Amounts that stay within other amounts, and values that do not repeat.
#include <cmath>
#include <cstdint>

#include "checks/base/vocabulary.h"
#include "checks/shared/repeats.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

// Codes 1 and 4 of 12561 come together in a row, and so do 5 and 6.
void CheckCodePairs12561(Chk& chk) {
  constexpr struct {
    int code, partner, message;
  } kPairs[] = {{1, 4, 407}, {4, 1, 407}, {5, 6, 408}, {6, 5, 408}};
  for (const KwDataItem& value : Values(12561))
    for (const auto& [code, partner, message] : kPairs)
      if (value.Code() == code && !Row(value).HasCode(12561, partner))
        chk.PostNode(kWarning2, value, message);
}

struct Portions {
  int kw;
  Codes codes;
  int neededCode;
  Codes limitCodes;
  int msgMissing;
};

constexpr Portions kPortions[] = {{14220, {10, 11}, 4, {4, 7}, 637}, {14221, {8, 9}, 6, 6, 968}};

// The amounts of some codes need another code in their row, and stay within the row's limit.
void CheckPortions(Chk& chk, const Portions& rule) {
  for (const KwDataItem& portion : ValuesWithCode(rule.kw, rule.codes)) {
    const Row row(portion);
    if (!row.HasCode(rule.kw, rule.neededCode))
      chk.PostNode(kError1, portion, rule.msgMissing);
    else if (IsAbove(row.SumCodes(rule.kw, rule.codes), row.SumCodes(rule.kw, rule.limitCodes)))
      chk.PostNode(kWarning2, portion, 989);
  }
}

// The first 50 rows hold no 12849 twice; in the first 49, a 12847 above 2 allows it.
bool MayRepeat12849(const Row& row) {
  constexpr int kLastCheckedRow = 50;
  if (row.No() >= kLastCheckedRow) return row.No() > kLastCheckedRow;
  return !Where(row.Values(12847), [](const KwDataItem& v) { return v.Number() > 2; }).empty();
}

// A value is reported once for each equal one before it.
void CheckNoRepeats(Chk& chk, ValueList values) {
  const Repeats repeats(values, &KwDataItem::Number);
  for (const KwDataItem& value : values)
    for (const KwDataItem& later : repeats.After(value)) chk.PostNode(kError1, later, 750);
}

// An amount of 13103 has one of 0 or more in the column. The message is repeated for every column
// that the amount has.
void CheckColumn13103(Chk& chk, int column, int message) {
  for (const KwDataItem& amount : InMainColumn(Values(13103))) {
    if (amount.Amount() <= 0) continue;
    const KwDataItem* share = KwNodeAtPos({amount.kwIndex, amount.row, amount.subRow, column});
    if (share && share->Amount() >= 0) continue;
    for (const KwDataItem& value : Row(amount).Values(13103))
      if (value.subRow == amount.subRow) chk.PostNode(kWarning2, amount, message);
  }
}

// In whole dollars, the amount is no more than its row's 16001 amounts of these codes.
void CheckWithin16001(Chk& chk, const KwDataItem& amount, const Codes& codes, int message) {
  int64_t limit = 0;
  for (const KwDataItem& value : Row(amount).ValuesWithCode(16001, codes)) limit += value.Number();
  if (amount.Number() > limit) chk.PostNode(kWarning2, amount, message);
}

// The total of the amounts in the rows of the heads that have this code.
double TotalUnder(int headKw, int code, int kwNo) {
  double total = 0;
  for (const KwDataItem& head : ValuesWithCode(headKw, code))
    total += TotalOf(Row(head).Values(kwNo));
  return total;
}

// Under code 1 of 14590, no 14591 has a "^".
void CheckCarets14591(Chk& chk) {
  for (const KwDataItem& head : ValuesWithCode(14590, 1))
    for (const KwDataItem& amount : Row(head).Values(14591))
      if (amount.value.find('^') != std::string::npos) chk.PostNode(kWarning2, amount, 874);
}

// The 14592 amounts under code 6 of 14590 add up to the balance.
void CheckTotal14592(Chk& chk, double balance) {
  if (!IsAbove(std::abs(TotalUnder(14590, 6, 14592) - balance), 0.99)) return;
  const KwPos* first = KwFirstNode(14592);
  chk.Post(kWarning2, first ? *first : PosOf(14590, 0, 0), 43);
}

// No 14592 repeats a 14591 of the same code.
void CheckRepeats14592(Chk& chk) {
  for (const KwDataItem& amount : Values(14592))
    for (const KwDataItem& other : Values(14591))
      if (other.CompanionNumber() == amount.CompanionNumber() && other.Amount() == amount.Amount())
        chk.PostNode(kWarning2, amount, 44);
}

}  // namespace

void ChkT1::CheckAmounts12561() {
  if (g_ProgramVersion >= 1101 && g_TaxYear == 1998) CheckCodePairs12561(*this);
  for (const Portions& rule : kPortions) CheckPortions(*this, rule);
}

// The 12313 amounts of a row stay within its 12314. Only the first row above it is reported.
void ChkT1::CheckSums12313() {
  for (const KwDataItem& limit : Values(12314))
    if (IsAbove(Row(limit).Sum(12313), limit.Amount() + kCent))
      return PostNode(kWarning2, limit, 417);
}

// No row repeats a 12849, and no 14227 begins with "T1A*".
void ChkT1::CheckDuplicates12849() {
  for (const Row& row : RowsOf(12849))
    if (!MayRepeat12849(row)) CheckNoRepeats(*this, row.Values(12849));
  CheckEach(kWarning2, 14227, 991,
            [](std::string_view text) { return !StartsWithIgnoringCase(text, "T1A*"); });
}

// In 2017, returns of provinces 6 and 8 give each 13103 in that province's column too.
void ChkT1::CheckKw13103() {
  if (g_TaxYear != 2017) return;
  if (KwHasCode(kw::Province, 6))
    CheckColumn13103(*this, 6, 437);
  else if (KwHasCode(kw::Province, 8))
    CheckColumn13103(*this, 8, 438);
}

// In 2017, the amounts of codes 3 and 1 stay within the 16001 amounts of their row.
void ChkT1::CheckKw16300() {
  if (g_TaxYear != 2017) return;
  for (const int kwNo : {16300, 16301})
    for (const KwDataItem& amount : Values(kwNo)) {
      if (amount.Code() == 3) CheckWithin16001(*this, amount, {3, 5}, 775);
      if (amount.Code() == 1) CheckWithin16001(*this, amount, 1, 776);
    }
}

// In 2004, the 14592 amounts agree with the balance of 14453, where there is one.
void ChkT1::CheckKw14590() {
  if (g_TaxYear != 2004) return;
  CheckCarets14591(*this);
  const double balance = TotalUnder(14396, 5, 14453) - TotalUnder(14396, 2, 14453);
  if (IsSameAmount(balance, 0))
    CheckRepeats14592(*this);
  else if (balance > 0)
    CheckTotal14592(*this, balance);
}

}  // namespace kvw1z
