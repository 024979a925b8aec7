/*
 * Compares totals within one table row and looks for minus signs in entered text, posting through
 * the Chk it is given.
 */
#include "checks/shared/income_amounts.h"

#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"

namespace kvw1z {

void CheckWithinCode45Of27062(Chk& chk) {
  constexpr int kLimitCode = 45;
  const KwDataItem* amount = KwFindCode(27062, {64, 79});
  if (!amount) return;
  // Both sides are row totals: two amounts of code 64 in this row are added up before they are set
  // against the row's sum for code 45.
  const Row row(*amount);
  if (!IsAbove(row.SumCodes(27062, amount->Code()), row.SumCodes(27062, kLimitCode))) return;
  const int aboveLimit = amount->Code() == 64 ? 1132 : 1157;
  chk.PostNode(kWarning2, *amount, KwHasCode(27062, kLimitCode) ? aboveLimit : 1133);
}

void ForbidNegativeAmounts(Chk& chk, std::initializer_list<int> kwNos) {
  const auto hasNoMinus = [](std::string_view text) { return !text.starts_with('-'); };
  for (const int kwNo : kwNos)
    if (FormOf(FindKeywordIndex(kwNo)).minimum >= 0)
      chk.CheckEach(kNotice7, kwNo, 1051, hasNoMinus);
}

}  // namespace kvw1z
