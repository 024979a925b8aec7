#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the personal return.
class ChkT1 : public Chk {
 public:
  void Run() override;

  void CheckSinOfMember();
};

}  // namespace kvw1z
