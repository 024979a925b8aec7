#pragma once

#include <string_view>

#include "kvw1z/kvw1z.h"

namespace kvw1z {

// Enters the members of an exchange file in the database, and gives new numbers to those whose own
// are in use. The file is changed where it lies.
SdkResult ImportInPlace(std::string_view folder, std::string_view prefix, std::string_view familyId,
                        int taxYear);

}  // namespace kvw1z
