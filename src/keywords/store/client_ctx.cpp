/*
 * Puts the shared client globals back to their initial values, one by one.
 */
#include "keywords/store/client_ctx.h"

namespace kvw1z {

void ClientCtxReset() {
  g_ClientCtx = {};
  g_PartnerFacts = {};
  g_JurisdictionSet = 0;
  g_PeriodStart = 0;
  g_PeriodEnd = 0;
  g_T1ReaderKw14567 = 0;
  g_T1YearBase = 0;
  g_T1Once13367 = false;
}

}  // namespace kvw1z
