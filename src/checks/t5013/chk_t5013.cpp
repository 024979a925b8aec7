/*
 * Runs the partnership checks in a fixed sequence, with BeginRun ahead of them all. The calls here
 * are unconditional; a check that depends on the year or on other entries, such as
 * CheckAttachments, decides for itself whether to return early.
 */
#include "checks/t5013/chk_t5013.h"

#include "checks/shared/line_codes.h"

namespace kvw1z {

void ChkT5013::Run() {
  BeginRun();
  CheckKw14431And1002();
  CheckIdNumbers();
  CheckRows20170();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckMandatoryKeywords();
  CheckRequiredInfo();
  CheckDates();
  CheckIdFormats();
  CheckLineCodes23200(*this);
  CheckMultiJurisdiction();
  CheckCodes25100();
  CheckCodeList20530();
  CheckCodes20340();
  CheckGifi();
  CheckCodes27062();
  CheckNegativeAmounts();
  CheckClassTables();
  CheckCodes22780();
  CheckRows24150();
  CheckRows26370();
  CheckCode12502With28903();
  CheckReportingEntities();
  CheckSetupIds();
  CheckDates27486();
  CheckAttachments();
  CheckClassRows21100();
}

}  // namespace kvw1z
