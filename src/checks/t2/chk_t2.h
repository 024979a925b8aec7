#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the corporation return.
class ChkT2 : public Chk {
 public:
  void Run() override;
};

}  // namespace kvw1z
