#pragma once

#include <utility>

#include "checks/base/chk.h"
#include "keywords/rules/gifi.h"

namespace kvw1z {

// The checks of the partnership return. Run gives their order.
class ChkT5013 : public Chk {
 public:
  explicit ChkT5013(GifiTable gifi = {}) : gifi_(std::move(gifi)) {}

  void Run() override;

  // Identification.
  void CheckIdNumbers();
  void CheckMandatoryKeywords();
  void CheckIdFormats();

  // Required information.
  void CheckRequiredInfo();
  void CheckCodes25100();
  void CheckCodeList20530();

  // Jurisdictions and code lists.
  void CheckMultiJurisdiction();

  // Dates.
  void CheckDates27486();
  void CheckDates();

  // Asset classes.
  void CheckClassTables();
  void CheckClassRows21100();

  // Financial statements and schedules.
  void CheckGifi();
  void CheckCodes22780();
  void CheckRows24150();

  // Codes, amounts and rows.
  void CheckRows20170();
  void CheckCodes20340();
  void CheckCodes27062();
  void CheckNegativeAmounts();

  // Reporting entities and attachments.
  void CheckRows26370();
  void CheckAttachments();
  void CheckCode12502With28903();
  void CheckReportingEntities();

 private:
  GifiTable gifi_;
};

}  // namespace kvw1z
