#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the trust return. Run gives their order.
class ChkT3 : public Chk {
 public:
  void Run() override;

  // Required information.
  void CheckRequiredInfo();

  // Identification.
  void CheckIdFormats();
  void CheckIdNumbers();
  void CheckBusinessNumbers31161();

  // Dates.
  void CheckDates();

  // Codes, amounts and rows.
  void CheckRows30228();
  void CheckRows30232();
  void CheckRows30226();
  void CheckRows30705();
  void CheckRows30398();
  void CheckRows13579();
  void CheckRows13428();
  void CheckRows12302();
  void CheckRows30717();
  void CheckRows30809();
  void CheckRows30068();

  // Reporting entities.
  void CheckCode12502With28903();
  void CheckReportingEntities();
};

}  // namespace kvw1z
