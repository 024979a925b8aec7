// The number of 28518, and the codes of the return status that go with other entries.
#include "checks/base/vocabulary.h"
#include "checks/t2/chk_t2.h"
#include "keywords/store/value_table.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

// Eight digits, not all of them 0. The stored number loses its trailing blanks.
void CheckFormOf28518(Chk& chk, const KwDataItem& number) {
  KwEdit(number).value.resize(TrimRight(number.value).size());
  if (!FitsPicture(number.value, "12345678") || number.value == "00000000")
    chk.PostNode(kError1, number, 1196);
}

// These statuses need code 12 of 20340 or code 1 of 14581; for status 20, 27819 will do as well.
void CheckStatusesAreBacked(Chk& chk) {
  if (KwHasCode(20340, 12) || KwHasCode(14581, 1)) return;
  if (KwHasCode(kw::ReturnStatus, {23, 31})) chk.PostKw(kWarning2, 20340, 794);
  if (KwHasCode(kw::ReturnStatus, {3, 8})) chk.PostKw(kWarning2, 20340, 793);
  if (g_TaxYear >= 2019 && KwHasCode(kw::ReturnStatus, 20) && KwIsBlank(27819))
    chk.PostKw(kWarning2, 20340, 580);
}

// These codes of a keyword need a status. The finding goes to row 1, wherever the code stands.
struct NeededStatus {
  int kw;
  Interval codes;
  int status;
  int message;
};

constexpr NeededStatus kNeededStatuses[] = {
    {28800, Between(2, 3), 54, 789},
    {28163, Between(2, 4), 54, 790},
    {28801, Between(2, 3), 56, 791},
    {28155, Between(2, 4), 56, 792},
};

}  // namespace

void ChkT2::CheckNumber28518() {
  if (const KwDataItem* number = KwFirstNode(28518)) CheckFormOf28518(*this, *number);
  if (g_TaxYear < 2018) return;
  CheckStatusesAreBacked(*this);
  for (const NeededStatus& need : kNeededStatuses)
    if (KwHasCode(need.kw, {need.codes}) && !KwHasCode(kw::ReturnStatus, need.status))
      PostKw(kWarning2, need.kw, need.message);
}

}  // namespace kvw1z
