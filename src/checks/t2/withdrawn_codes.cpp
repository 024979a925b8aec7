#include "checks/t2/withdrawn_codes.h"

#include "checks/base/vocabulary.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// Posts in the main column of the value's sub-row, and outside any linked instance.
void RefuseCodesBySubRow(Chk& chk, ChkPostType type, int kwNo, const Codes& codes) {
  for (const KwDataItem& value : ValuesWithCode(kwNo, codes))
    chk.Post(type, PosOf(kwNo, value.row, value.subRow), kMsgWithdrawnCode);
}

}  // namespace

void RefuseCodeIn2006(Chk& chk, int kwNo, int code) {
  if (g_TaxYear == 2006 && g_ProgramVersion >= 2000)
    RefuseCodesBySubRow(chk, kWarning6, kwNo, code);
}

// Code 10 is reported once for each keyword.
void ChkT2::CheckCode10() {
  for (const int kwNo : {22816, 20140})
    if (const KwDataItem* value = KwFindCode(kwNo, 10)) PostNode(kWarning6, *value, 988);
}

void ChkT2::CheckRows27320() {
  RefuseCodesBySubRow(*this, kError5, 27320, 10);
  RefuseCodesBySubRow(*this, kError5, 27691, 13);
  if (g_TaxYear >= 2022) RefuseCodesBySubRow(*this, kError5, 22781, 23);
}

// A value without a code counts as code 0.
void ChkT2::CheckCode27889() { RefuseCodesBySubRow(*this, kWarning6, 27889, {0, 24}); }

void ChkT2::CheckCode27129() { RefuseCode(kError5, 27129, 23); }

void ChkT2::CheckCode26050() { RefuseCode(kError5, 26050, 8); }

}  // namespace kvw1z
