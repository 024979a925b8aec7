#pragma once

#include "checks/shared/class_rules.h"

namespace kvw1z {

// A corporation's row of class 14 has one of three amounts, which goes together with 21280.
void CheckClass14(Chk& chk, const ClassRow& row);

}  // namespace kvw1z
