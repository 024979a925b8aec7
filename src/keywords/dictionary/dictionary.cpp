/*
 * Loads and clears the session's keyword dictionary. Once a load has succeeded, one firm edition
 * applies its own rule to two keywords from tax year 2008 on, skipping any the dictionary lacks.
 */
#include "keywords/dictionary/dictionary.h"

#include "sdk/session/config_file.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

void ApplyFirmEditionRule() {
  if (!IsFirmEdition(kQuorvelEdition) || g_TaxYear < 2008) return;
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

}  // namespace kvw1z
