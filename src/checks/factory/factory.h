#pragma once

#include <memory>

#include "checks/base/chk.h"

namespace kvw1z {

// The check of the session's return type, run over the value store. Null for an unknown type.
std::unique_ptr<Chk> CreateAndRunChecks();

}  // namespace kvw1z
