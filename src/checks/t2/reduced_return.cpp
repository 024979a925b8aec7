// The reduced return, which a value of 27424 or 27640 asks for.
#include "keywords/rules/reduced_return.h"

#include "checks/base/vocabulary.h"
#include "checks/t2/chk_t2.h"
#include "checks/t2/withdrawn_codes.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

// The total of one code of a keyword equals the total of one code of 27477.
struct EqualTotals {
  int kw;
  int code;
  int codeOf27477;
  int message;
};

// Reported at the first value with the code, and at `cause` when there is none.
void CheckEqual(Chk& chk, const EqualTotals& totals, const KwDataItem& cause) {
  const double total = KwSumCodes(totals.kw, totals.code);
  if (IsSameAmount(total, KwSumCodes(27477, totals.codeOf27477))) return;
  const KwDataItem* first = KwFindCode(totals.kw, totals.code);
  chk.PostNode(kWarning2, first ? *first : cause, totals.message);
}

// What has no place in a reduced return is left empty. A table group is reported by its head.
void ForbidKeywordsOutOfPlay(Chk& chk) {
  for (int kwIndex = FirstDataKwIndex(); kwIndex < KwCount(); ++kwIndex) {
    if (GetGroupFirstIndex(kwIndex) != kwIndex || IsReducedModeKeyword(kwIndex, false)) continue;
    for (const KwDataItem& value : ValuesOfIndex(kwIndex))
      if (!value.value.empty()) chk.Post(kWarning6, {kwIndex, value.row, value.subRow}, 82);
  }
}

}  // namespace

void ChkT2::CheckReducedMode() {
  RefuseCodeIn2006(*this, 27640, 2);
  if (g_TaxYear >= 2009) CheckRowsMatch(kError1, 27424, 27640, 83);
  if (IsReducedReturn()) ForbidKeywordsOutOfPlay(*this);
}

// From 2016, code 2 of 27424 needs its totals to agree.
void ChkT2::CheckTotals27455() {
  const KwDataItem* head = KwFindCode(27424, 2);
  if (!head || g_TaxYear < 2016) return;
  CheckEqual(*this, {27455, 19, 1, 1045}, *head);
  CheckEqual(*this, {27455, 21, 5, 1046}, *head);
  if (const KwDataItem* choice = Row(*head).First(27439); NodeCode(choice) == 1)
    CheckEqual(*this, {28088, 2, 6, 1047}, *choice);
}

}  // namespace kvw1z
