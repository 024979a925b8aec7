// Sets g_PeriodStart and g_PeriodEnd from the values in the store.
#pragma once

namespace kvw1z {

// By the session's return type; a T1 return has no period. The load does this, and an update does
// it again once it has changed the values.
void DeriveReturnPeriod();

}  // namespace kvw1z
