#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the trust return.
class ChkT3 : public Chk {
 public:
  void Run() override;
};

}  // namespace kvw1z
