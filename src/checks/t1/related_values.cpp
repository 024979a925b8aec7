// Values that depend on another value of their linked instance, or of their row.
#include <functional>

#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"

namespace kvw1z {
namespace {

// With code 3 of 14367 and code 2 of 15084, the date 15338 is 18 years past by the year's end.
void CheckDates15338(Chk& chk) {
  const int lastDay = DateToDayNumber({31, 12, g_TaxYear - 18});
  for (const KwDataItem& date : Values(15338)) {
    const std::optional<Row> owner = Instance(date).OwnerRow();
    if (!owner || !owner->HasCode(14367, 3)) continue;
    if (DateTextToDayNumber(Slice(date.value, 0, 10)) <= lastDay) continue;
    for (const KwDataItem& value : Instance(date).Values(15084))
      if (value.Code() == 2) chk.PostNode(kWarning2, date, 439);
  }
}

// A linked amount has a limit in its instance, and `isWithin` every one that it has.
template <typename Comparison>
void CheckLinkedLimit(Chk& chk, int kwNo, Comparison isWithin, int limitKw, int message) {
  for (const KwDataItem& amount : Values(kwNo)) {
    const Instance instance(amount);
    if (!instance.IsLinked()) continue;
    if (!instance.Has(limitKw)) chk.PostNode(kWarning2, amount, message);
    for (const KwDataItem& limit : instance.Values(limitKw))
      if (!isWithin(amount.Amount(), limit.Amount())) chk.PostNode(kWarning2, amount, message);
  }
}

// A value needs an answer in its row, and one other than code 2.
void CheckAnswered(Chk& chk, int kwNo, int message, int answerKw, int answerMessage) {
  for (const KwDataItem& value : Values(kwNo)) {
    const KwDataItem* answer = Row(value).First(answerKw);
    if (answer && answer->Code() != 2) continue;
    chk.PostNode(kWarning2, value, message);
    if (answer) chk.PostNode(kWarning2, *answer, answerMessage);
  }
}

}  // namespace

void ChkT1::CheckKw15338() {
  CheckDates15338(*this);
  CheckLinkedLimit(*this, 15772, std::less_equal(), 16153, 786);
  CheckLinkedLimit(*this, 15773, std::less(), 15772, 787);
  CheckLinkedLimit(*this, 16154, std::less(), 16153, 788);
  CheckAnswered(*this, 16924, 337, 16927, 336);
  CheckAnswered(*this, 17126, 63001, 17127, 63002);
  for (const KwDataItem& value : Values(17029)) PostNode(kWarning2, value, 329);
}

}  // namespace kvw1z
