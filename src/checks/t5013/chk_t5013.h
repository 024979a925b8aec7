#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the partnership return.
class ChkT5013 : public Chk {
 public:
  void Run() override;
};

}  // namespace kvw1z
