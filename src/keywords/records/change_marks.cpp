/*
 * Sorts a changed keyword by two questions, whether it belongs to the year and whether its
 * dictionary entry keeps the results, and adds the matching flag to the client context. Only the
 * flags without kept results make the calculation stale.
 */
#include "keywords/records/change_marks.h"

#include "keywords/dictionary/dictionary.h"
#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/store/client_ctx.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr unsigned kRightToChangeStatus = 0x10;

bool CountsAsChange(int kwNo) {
  return kwNo > 0 && (kwNo != kw::ReturnStatus || (g_Settings.rights & kRightToChangeStatus) != 0);
}

}  // namespace

void MarkKeywordChanged(int kwIndex) {
  const KwAttr& attr = AttrOf(kwIndex);
  if (!CountsAsChange(attr.kwNo)) return;
  // A keyword without storage counts as one of the year.
  const bool ofYear = attr.Storage() == StorageClass::kYear || !attr.HasStorage();
  if (attr.Has(kFlagKeepsResults)) {
    g_ClientCtx.changedFlags |=
        ofYear ? kChangedYearKeepingResults : kChangedPermanentKeepingResults;
  } else if (attr.kwNo != kw::UserCode) {
    g_ClientCtx.changedFlags |= ofYear ? kChangedYear : kChangedPermanent;
    g_ClientCtx.oldYearBits = 0;
  }
}

bool CalcResultsAreStale() {
  return (g_ClientCtx.changedFlags & (kChangedYear | kChangedPermanent)) != 0;
}

}  // namespace kvw1z
