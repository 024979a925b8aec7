/*
 * Runs the T3 checks in one fixed sequence after BeginRun; each step is called unconditionally, so
 * a condition on the year or on the entries has to sit inside the step.
 */
#include "checks/t3/chk_t3.h"

namespace kvw1z {

void ChkT3::Run() {
  BeginRun();
  CheckKw14431And1002();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckRequiredInfo();
  CheckIdFormats();
  CheckDates();
  CheckRows30228();
  CheckRows30232();
  CheckRows30226();
  CheckRows30705();
  CheckRows30398();
  CheckIdNumbers();
  CheckRows13579();
  CheckRows13428();
  CheckRows12302();
  CheckRows30717();
  CheckRows30809();
  CheckRows30068();
  CheckCode12502With28903();
  CheckReportingEntities();
  CheckBusinessNumbers31161();
  CheckSetupIds();
}

}  // namespace kvw1z
