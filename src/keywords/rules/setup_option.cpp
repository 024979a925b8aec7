/*
 * Stores a default value in one keyword when the return's type, year, place and program setting
 * call for it. A value that is already there, even an empty one, is left alone.
 */
#include "keywords/rules/setup_option.h"

#include "keywords/store/client_facts.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/kvwutil/kvwutil.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

bool ReturnTakesDefault() {
  switch (g_ReturnType) {
    case RT_T1:
      // Without a birth date the age is 0, so a T1 return then gets no default.
      return (KwHasCode(kw::Province, 1) || KwHasCode(12521, 1)) && GetAgeInTaxYear() >= 16 &&
             !KwHasCode(7004, 4);
    case RT_T2: return FilesInQuebec() && !KwHasCode(241, {3, 7}) && !KwHasValue(27424);
    case RT_T3:
      return (KwHasCode(kw::TrustProvince, 2) || KwHasCode(12521, 1)) && !KwHasCode(30375, 4);
    case RT_T5013: return FilesInQuebec() && !KwHasCode(241, 3);
  }
  return false;
}

}  // namespace

void ApplySetupOption1055() {
  const int kwNo = g_ReturnType == RT_T1 ? 16596 : 28903;
  const KwPos pos = PosOf(kwNo);
  // KwExists is also false for a keyword that the dictionary lacks, so the index needs its own
  // test.
  if (g_TaxYear < 2019 || pos.kwIndex <= 0 || KwExists(kwNo)) return;
  if (!ReturnTakesDefault() || !IsSetupOptionOn(1055)) return;
  KwInsert(KwNewItem(pos, g_ReturnType == RT_T5013 ? "22" : "1", {}, ValueState::kImported));
}

}  // namespace kvw1z
