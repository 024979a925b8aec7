#include "checks/t3/chk_t3.h"

namespace kvw1z {

void ChkT3::Run() {
  BeginRun();
  CheckKw14431And1002();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckSetupIds();
}

}  // namespace kvw1z
