#pragma once

#include "checks/base/chk.h"

namespace kvw1z {

// The checks of the personal return. Run gives their order.
class ChkT1 : public Chk {
 public:
  void Run() override;

  // Identification, marital status and the couple.
  void CheckIdentification();
  void CheckKw7008();
  void CheckKw12508();
  void CheckDependant();
  void CheckEntriesWithoutPartner();
  void CheckKw12729();
  void CheckSinOfMember();
  void CheckCouple(bool isNotToBeProcessed);

  // The mailing address, age and province.
  void CheckMailingAddress();
  void CheckAgeRules13404();
  void CheckUnder18Married();
  void CheckKw13706();
  void CheckKw17038();
  void CheckPartnerKw13413();

  // Identification numbers and names.
  void CheckIdNumbers();
  void CheckNames16232();
  void CheckKw15953();

  // Dates.
  void CheckStatusChangeDates();
  void CheckYears1023();

  // Slips.
  void CheckPayrollSlips();
  void CheckDividendSlips();
  void CheckSlipCredits();
  void CheckSlips12461();

  // Totals and limits of amounts.
  void CheckTotals();
  void CheckKw13098();
  void CheckRequiredPairs();
  void CheckExpectedPairs();
  void CheckAmounts12561();
  void CheckSums12313();
  void CheckDuplicates12849();
  void CheckKw13103();
  void CheckKw16300();
  void CheckKw14590();

  // Codes and what they call for.
  void CheckCodes13552();
  void CheckKw12033();
  void CheckKw14298();
  void CheckKw15918();
  void CheckCode12502With16596();
  void CheckKw16048();
  void CheckKw12419();
  void CheckKw7004();
  void CheckKw13301();
  void CheckKw14038();
  void CheckUnder18();
  void CheckCodes17007();

  // Values of one row or one linked instance.
  void CheckKw12686();
  void CheckCodes12058();
  void CheckKw17010();
  void CheckPercents12609();
  void CheckKw12021();
  void CheckYearList12063();
  void CheckKw13718();
  void CheckKw12488();
  void CheckDates13952();
  void CheckKw13233();
  void CheckKw12850();
  void CheckRows13579();
  void CheckRows13428();
  void CheckRows12302();
  void CheckKw15338();

  // Attached files.
  void CheckAttachments();
};

}  // namespace kvw1z
