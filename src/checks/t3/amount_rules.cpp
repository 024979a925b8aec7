#include "checks/base/vocabulary.h"
#include "checks/shared/split_totals.h"
#include "checks/t3/chk_t3.h"

namespace kvw1z {

// In a row of code 19, 30228 stays within the sum of 30124 and 30229.
void ChkT3::CheckRows30228() {
  for (const KwDataItem& head : ValuesWithCode(30113, 19))
    if (const Row row(head); IsAbove(row.Sum(30228), row.Sum(30124) + row.Sum(30229)))
      PostNode(kWarning2, head, 1204);
}

void ChkT3::CheckRows30232() {
  constexpr SplitTotal kSplit = {.total = 30233, .firstShare = 30235, .secondShare = 30234};
  for (const KwDataItem& head : Values(30232)) {
    CheckSharesOfTotal(*this, Row(head), kSplit);
    CheckLoneShare(*this, Row(head), kSplit);
  }
}

// The percentages of each of two allocations add up to no more than 100. Code 3 counts in both.
void ChkT3::CheckRows30226() {
  constexpr double kLimit = 100.0001;
  constexpr Codes kFirst = {1, 3};
  constexpr Codes kSecond = {2, 3};
  const bool firstExceeds = IsAbove(KwSumCodes(30226, kFirst), kLimit);
  const bool secondExceeds = IsAbove(KwSumCodes(30226, kSecond), kLimit);
  for (const KwDataItem& percent : Values(30226)) {
    if (firstExceeds && kFirst.Contains(percent.Code())) PostNode(kWarning2, percent, 1200);
    if (secondExceeds && kSecond.Contains(percent.Code())) PostNode(kWarning2, percent, 1201);
  }
}

// An amount of 30718 needs one of 30717 that is at least as large.
void ChkT3::CheckRows30717() {
  for (const KwDataItem& amount : Values(30718))
    if (const KwDataItem* limit = Instance(amount).First(30717);
        !limit || amount.Amount() > limit->Amount())
      PostNode(kWarning2, amount, 1199);
}

}  // namespace kvw1z
