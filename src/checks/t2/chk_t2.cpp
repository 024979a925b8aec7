/*
 * Runs the corporation return's checks one after another on a single object. BeginRun comes first,
 * then each step posts its own findings, so the order of the calls is the order in which findings
 * are posted. Run uses no result of a step, and a step tests the tax year for itself, as
 * CheckNumbers21667 does when it returns before 2007, so the list needs no conditions.
 */
#include "checks/t2/chk_t2.h"

#include "checks/shared/line_codes.h"

namespace kvw1z {

void ChkT2::Run() {
  BeginRun();
  CheckKw14431And1002();
  CheckIdNumbers();
  CheckRows20170();
  CheckAllFields();
  CheckQueryMarksAndDuplicateCodes();
  CheckMandatoryKeywords();
  CheckRequiredInfo();
  CheckJurisdiction9Rows();
  CheckJurisdiction12Rows();
  CheckDates();
  CheckIdFormats();
  CheckLineCodes23200(*this);
  CheckMultiJurisdiction();
  CheckCodeList20530();
  CheckNumber28955();
  CheckCodes20340();
  CheckGifi();
  CheckCodes27062();
  CheckRows27352();
  CheckTables20890();
  CheckClassTables();
  CheckClassRows21100();
  CheckCodes22780();
  CheckSums26761();
  CheckRows26488();
  CheckRows21390();
  CheckRows23960();
  CheckRows21920();
  CheckDateCutoff21461();
  CheckPercent25270();
  CheckRows26151();
  CheckRowSums22430();
  // A row with 25100 needs 22880, and one with 26826 needs 26827.
  CheckRowsMatch(kWarning2, 25100, 22880, 1005);
  CheckRowsMatch(kError1, 26826, 26827, 1069);
  CheckAccountNumbers();
  CheckYear2000Rule();
  CheckCode10();
  CheckCodes25100();
  CheckRows27320();
  CheckCodes21609();
  CheckQuebecRows28768();
  CheckRows27540();
  CheckReducedMode();
  CheckTotals27455();
  CheckNumbers21667();
  CheckRows27778();
  CheckCode27889();
  CheckCode27129();
  CheckCode26050();
  CheckTables28300();
  CheckNumber28518();
  CheckRows26370();
  CheckAmountPairs25283();
  CheckDuplicates28798();
  CheckRows27664();
  CheckRows27803();
  CheckCode12502With28903();
  CheckReportingEntities();
  CheckRows26596();
  CheckSetupIds();
  CheckDates27486();
  CheckRows29078();
  CheckAttachments();
}

}  // namespace kvw1z
