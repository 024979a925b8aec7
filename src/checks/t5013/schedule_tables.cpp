/*
 * Runs the T5013 checks on the GIFI statements and on the rows of 22780 and 24150. The first two
 * pass the work to shared rules; the last has its rule here.
 */
#include "checks/base/vocabulary.h"
#include "checks/shared/gifi_rules.h"
#include "checks/shared/schedule_codes.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {

void ChkT5013::CheckGifi() {
  CheckGifiStatements(*this, gifi_);
  CheckGifiLines(*this);
  CheckGifiTotals(*this, gifi_);
}

void ChkT5013::CheckCodes22780() {
  for (const KwDataItem& head : Values(22780)) CheckRow22780(*this, head);
  ForbidCodes3And15(*this);
  ForbidCode99(*this);
  CheckCodes26101(*this, Interval());
}

// In rows of codes 1 to 10, code 2 of 24170 needs 24175.
void ChkT5013::CheckRows24150() {
  // Code 4 of 24150 with code 2 of 24170 and no 24175 gets warning 1192.
  for (const KwDataItem& head : ValuesWithCode(24150, {Between(1, 10)}))
    if (Row(head).Code(24170) == 2 && !Row(head).Has(24175))
      Post(kWarning2, PosOf(24175, head.row, 0), 1192);
}

}  // namespace kvw1z
