// How the calls that only read find the family, and the client, that the host names.
#pragma once

#include <functional>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/fam_file.h"

namespace kvw1z {

// The family of a path, in the year 2000 + `yearDigits`; in the session's year when they give 0.
FlatResult<CFamFile> OpenFamilyToRead(std::string_view familyPath, std::string_view yearDigits);

using ClientWork = std::function<SdkResult(const CFamFile&, const CFamMemAllData&, int plan)>;

// The result of `work` on the client and plan. Before that, in this order: KVW1Z_E_NOT_INITIALIZED,
// KVW1Z_E_FAMILY_NOT_FOUND, KVW1Z_E_BAD_PARAM (for a null path too), KVW1Z_E_CLIENT_NOT_IN_FAMILY.
SdkResult WithClientToRead(const char* familyPath, const char* clientText, const ClientWork& work);

}  // namespace kvw1z
