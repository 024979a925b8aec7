#include "checks/t2/chk_t2.h"

namespace kvw1z {

void ChkT2::Run() {
  BeginRun();
  CheckKw14431And1002();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckSetupIds();
}

}  // namespace kvw1z
