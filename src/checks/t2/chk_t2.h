/*
 * Declares the corporation return's checker, a Chk whose Run override goes through the checks. The
 * checks are public members without parameters, so one can also be called alone, but such a call
 * does not go through the BeginRun with which Run starts. The groups are by subject and do not
 * show the order of the calls. The GIFI table is handed over at construction and stays with the
 * object.
 */
#pragma once

#include <utility>

#include "checks/base/chk.h"
#include "keywords/rules/gifi.h"

namespace kvw1z {

// The checks of the corporation return. Run gives their order.
class ChkT2 : public Chk {
 public:
  // The explicit keeps a GifiTable from turning into a checker by implicit conversion.
  explicit ChkT2(GifiTable gifi = {}) : gifi_(std::move(gifi)) {}

  void Run() override;

  // Identification.
  void CheckIdNumbers();
  void CheckMandatoryKeywords();
  void CheckJurisdiction9Rows();
  void CheckJurisdiction12Rows();
  void CheckIdFormats();
  void CheckNumber28955();
  void CheckNumbers21667();
  void CheckNumber28518();
  void CheckAccountNumbers();

  // Required information.
  void CheckCodes25100();
  void CheckRequiredInfo();

  // Jurisdictions and code lists.
  void CheckMultiJurisdiction();
  void CheckCodeList20530();
  void CheckRows26488();
  void CheckPercent25270();
  void CheckRows26151();
  void CheckQuebecRows28768();

  // Dates.
  void CheckDateCutoff21461();
  void CheckDates27486();
  void CheckDates();

  // Asset classes.
  void CheckClassTables();
  void CheckClassRows21100();

  // Financial statements and schedules.
  void CheckGifi();
  void CheckTables20890();
  void CheckCodes22780();
  void CheckRowSums22430();
  void CheckSums26761();
  void CheckRows21390();
  void CheckRows23960();
  void CheckRows21920();

  // Codes, amounts and rows.
  void CheckCodes20340();
  void CheckRows20170();
  void CheckCodes27062();
  // Negative amounts are refused in any year, the signs of 27352 are checked only in 2014 and
  // 2015, and the other two checks run from 2014 on.
  void CheckRows27352();
  void CheckYear2000Rule();
  void CheckCode10();
  void CheckRows27320();
  void CheckCodes21609();
  void CheckRows27540();
  void CheckReducedMode();
  void CheckTotals27455();
  void CheckRows27778();
  void CheckCode27889();
  void CheckCode27129();
  void CheckCode26050();
  void CheckTables28300();
  void CheckRows26596();
  void CheckRows29078();
  void CheckAmountPairs25283();
  void CheckDuplicates28798();
  void CheckRows27664();
  void CheckRows27803();

  // Reporting entities and attachments.
  void CheckRows26370();
  void CheckAttachments();
  void CheckCode12502With28903();
  void CheckReportingEntities();

 private:
  GifiTable gifi_;
};

}  // namespace kvw1z
