#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the personal return. Run gives their order.
class ChkT1 : public Chk {
 public:
  void Run() override;

  // Identification and marital status.
  void CheckIdentification();
  void CheckSinOfMember();
  void CheckCouple(bool isNotToBeProcessed);
  void CheckDependant();
  void CheckEntriesWithoutPartner();
  void CheckKw7008();
  void CheckKw12508();
  void CheckKw12729();

  // Rows, amounts and attachments.
  void CheckTotals();
  void CheckRequiredPairs();
  void CheckExpectedPairs();
  void CheckAttachments();
  void CheckKw12686();
  void CheckKw13098();
  void CheckCodes12058();
  void CheckKw12021();
  void CheckKw12488();
  void CheckKw13718();
  void CheckKw17010();
  void CheckPercents12609();
  void CheckRows13428();
  void CheckYearList12063();
  void CheckCodes17007();
  void CheckSlips12461();

  // Dates.
  void CheckStatusChangeDates();
  void CheckYears1023();

  // Address, age and family.
  void CheckAgeRules13404();
  void CheckKw12033();
  void CheckMailingAddress();
  void CheckRows12302();
  void CheckUnder18Married();
  void CheckKw12850();
  void CheckKw13233();
  void CheckKw13706();
  void CheckKw14298();
  void CheckKw17038();
  void CheckPartnerKw13413();

  // Identification numbers and names.
  void CheckIdNumbers();
  void CheckNames16232();

  // Linked instances and date ranges.
  void CheckDates13952();
  void CheckRows13579();

  // Rules of particular years.
  void CheckCode12502With16596();
  void CheckKw15918();
  void CheckKw15953();

  // Slips.
  void CheckPayrollSlips();
  void CheckDividendSlips();
  void CheckSlipCredits();

  // Codes and amounts.
  void CheckCodes13552();
  void CheckAmounts12561();
  void CheckDuplicates12849();
  void CheckKw12419();
  void CheckKw16048();
  void CheckKw7004();
  void CheckSums12313();
  void CheckKw13103();
  void CheckKw13301();
  void CheckKw14038();
  void CheckKw14590();
  void CheckKw16300();
  void CheckKw15338();
  void CheckUnder18();
};

}  // namespace kvw1z
