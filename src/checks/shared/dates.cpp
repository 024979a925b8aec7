#include "checks/shared/dates.h"

#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"

namespace kvw1z {
namespace {

bool NeedsFullDate(int kwIndex) {
  return IsOneOf(GetKeywordDisplayType(kwIndex), {kTypeDate, kTypeDate17, kTypeDate19}) &&
         !AttrOf(kwIndex).Has(kFlagKeepsResults);
}

bool HasDayAndMonth(std::string_view date) {
  return Slice(date, 0, 2) != "00" && Slice(date, 3, 2) != "00";
}

}  // namespace

void CheckZeroDayOrMonth(Chk& chk, ChkPostType typeBefore2018, int message,
                         const Codes& exemptKwNos) {
  const ChkPostType type = g_TaxYear >= 2018 ? kError1 : typeBefore2018;
  for (int kwIndex = 0; kwIndex < KwCount(); ++kwIndex) {
    const int kwNo = AttrOf(kwIndex).kwNo;
    if (NeedsFullDate(kwIndex) && !exemptKwNos.Contains(kwNo))
      chk.CheckEach(type, kwNo, message, HasDayAndMonth);
  }
}

}  // namespace kvw1z
