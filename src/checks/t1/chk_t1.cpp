#include "checks/t1/chk_t1.h"

#include "keywords/records/partner_facts.h"
#include "keywords/store/client_facts.h"
#include "sdk/session/session.h"

namespace kvw1z {

void ChkT1::Run() {
  BeginRun();
  LoadPartnerFacts();  // the update may have changed the member's role
  const bool isNotToBeProcessed = CheckKw14431And1002();
  if (GetRelationshipCode() == 0) return PostKw(kError5, kw::Relationship, 168);

  CheckIdentification();
  CheckCouple(isNotToBeProcessed);
  CheckKw7008();
  CheckKw12508();
  CheckDependant();
  CheckEntriesWithoutPartner();
  CheckKw13098();
  CheckRequiredPairs();
  CheckSinOfMember();
  CheckAllFields();
  CheckTotals();

  CheckKw12686();
  CheckStatusChangeDates();
  CheckKw14038();
  CheckUnder18();
  CheckPayrollSlips();
  CheckDividendSlips();
  CheckPercents12609();
  CheckYears1023();
  CheckDuplicates12849();
  CheckQueryMarksAndDuplicateCodes();
  CheckExpectedPairs();
  CheckCodes17007();
  CheckKw12021();
  CheckYearList12063();
  CheckCodes12058();
  if (IsQuebecReturn()) CheckKw13718();
  CheckKw17010();
  CheckKw12488();
  CheckSlips12461();
  CheckSlipCredits();
  CheckAmounts12561();
  CheckKw13301();
  CheckKw12419();
  CheckSums12313();
  CheckKw7004();
  CheckKw14590();
  CheckAttachments();
  CheckKw16300();
  CheckKw13103();
  CheckKw15338();
  CheckCodes13552();
  CheckSetupIds();
  CheckKw16048();
}

}  // namespace kvw1z
