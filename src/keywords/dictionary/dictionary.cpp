#include "keywords/dictionary/dictionary.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"
#include "sdk/text/intervals.h"

namespace kvw1z {
namespace {

void ApplyFirmEditionRule() {
  if (g_TaxYear < 2008 || !IsFirmEdition(kQuorvelEdition)) return;
  for (const int kwNo : {15035, 15037})
    if (const int kwIndex = FindKeywordIndex(kwNo); kwIndex > 0) g_KwList.Require(kwIndex, 2);
}

}  // namespace

bool LoadKeywordDictionary(const SysFileIn& file) {
  if (!g_KwList.Init(file, g_ReturnType, g_TaxYear)) return false;
  ApplyFirmEditionRule();
  return true;
}

void FreeKeywordDictionary() { g_KwList.Clear(); }

bool KwUsesCodedCompanion(int kwIndex) {
  const int kwNo = AttrOf(kwIndex).kwNo;
  const ValueType dataType = GetKeywordDataType(kwIndex);
  if (dataType == kTypeCode && kwNo != kw::Relationship) return true;
  return dataType != kTypeNone && Between(4, 7).Contains(GetKeywordDisplayType(kwIndex)) &&
         kwNo != 12849 && kwNo != 23210;
}

}  // namespace kvw1z
