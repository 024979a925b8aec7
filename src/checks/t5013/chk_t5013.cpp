#include "checks/t5013/chk_t5013.h"

namespace kvw1z {

void ChkT5013::Run() {
  BeginRun();
  CheckKw14431And1002();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckSetupIds();
}

}  // namespace kvw1z
