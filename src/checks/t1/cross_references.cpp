// Values that come in pairs: each calls for its counterpart.
#include <set>

#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"

namespace kvw1z {
namespace {

// The codes of 13958.
constexpr int kStart = 1;
constexpr int kEnd = 2;

// Each number of the keyword is also one of the other.
void RequireNumbersIn(Chk& chk, int kwNo, int otherKw, int message) {
  std::set<int> numbers;
  for (const KwDataItem& other : Values(otherKw)) numbers.insert(other.Number());
  for (const KwDataItem& value : InMainColumn(Values(kwNo)))
    if (!numbers.contains(value.Number())) chk.PostNode(kWarning2, value, message);
}

// Code 32 of 12512 needs 13952, or 12898 in older programs.
void Require13952(Chk& chk) {
  const KwDataItem* cause = KwFindCode(12512, 32);
  const Field needed = g_ProgramVersion < 1011 ? Field{12898, 762} : Field{13952, 481};
  if (cause && KwIsBlank(needed.kw))
    chk.Post(kWarning2, PosOf(12512, cause->row, cause->subRow), needed.message);
}

// A period runs forward, and meets the tax year.
void CheckPeriod(Chk& chk, const KwDataItem& start, const KwDataItem& end) {
  if (start.Day() > end.Day())
    chk.PostNode(kWarning2, start, 478);
  else if (end.Day() < DateToDayNumber({1, 1, g_TaxYear}) ||
           start.Day() > DateToDayNumber({31, 12, g_TaxYear}))
    chk.PostNode(kWarning2, start, 479);
}

}  // namespace

// Each start of 13958 has an end in its row, and each end a start.
void ChkT1::CheckDates13952() {
  Require13952(*this);
  for (const KwDataItem& date : ValuesWithCode(13958, {kStart, kEnd})) {
    const bool isStart = date.Code() == kStart;
    const Selection counterparts = Row(date).ValuesWithCode(13958, isStart ? kEnd : kStart);
    if (counterparts.empty()) PostNode(kWarning2, date, 480);
    if (!isStart) continue;
    for (const KwDataItem& end : counterparts) CheckPeriod(*this, date, end);
  }
}

// Each row of 13233 has a number in 13241; 13250 holds those numbers and no others.
void ChkT1::CheckKw13233() {
  CheckRowsMatch(kWarning2, 13233, 13241, 938);
  RequireNumbersIn(*this, 13250, 13241, 939);
  RequireNumbersIn(*this, 13241, 13250, 940);
}

// 12850 and code 1 of 12851 come together.
void ChkT1::CheckKw12850() {
  const KwDataItem* amount = KwFirstNode(12850);
  const bool hasCode1 = KwHasCode(12851, 1);
  if (amount && !hasCode1) PostKwRow(kWarning2, 12850, amount->row, 748);
  if (!amount && hasCode1) PostKw(kWarning2, 12851, 749);
}

}  // namespace kvw1z
