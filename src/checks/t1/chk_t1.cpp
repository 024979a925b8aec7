/*
 * Runs the checks of a personal return in a fixed order, each posting its own messages.
 * Preparation and the partner's facts come first, because later checks read them. A return without
 * a relationship code gets one message and none of the checks after it.
 */
#include "checks/t1/chk_t1.h"

#include "keywords/records/partner_facts.h"
#include "keywords/store/client_facts.h"
#include "sdk/session/session.h"

namespace kvw1z {

void ChkT1::Run() {
  BeginRun();
  LoadPartnerFacts();  // the update may have changed the member's role
  // It runs even for a return that stops at the next line. When true, CheckCouple leaves out the
  // spouse's comparison with the head and message 457.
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
  CheckRows13579();
  CheckRows13428();
  CheckPercents12609();
  CheckYears1023();
  if (g_TaxYear >= 1994) CheckIdNumbers();
  CheckNames16232();
  CheckKw13233();
  CheckPartnerKw13413();
  CheckKw12850();
  CheckDuplicates12849();
  CheckQueryMarksAndDuplicateCodes();
  CheckUnder18Married();
  CheckExpectedPairs();
  CheckKw12033();
  CheckCodes17007();
  CheckKw12021();
  CheckYearList12063();
  CheckCodes12058();
  if (IsQuebecReturn()) CheckKw13718();
  CheckAgeRules13404();
  CheckRows12302();
  CheckMailingAddress();
  CheckKw17038();
  CheckKw17010();
  CheckKw13706();
  CheckKw12488();
  CheckSlips12461();
  CheckSlipCredits();
  CheckKw15953();
  CheckDates13952();
  CheckAmounts12561();
  CheckKw13301();
  CheckKw12419();
  CheckSums12313();
  CheckKw14298();
  CheckKw7004();
  // This check and those of 16300 and 13103 test the tax year themselves, so they are called
  // without a condition here.
  CheckKw14590();
  CheckAttachments();
  CheckKw16300();
  CheckKw13103();
  CheckKw15338();
  CheckKw15918();
  CheckCode12502With16596();
  CheckCodes13552();
  CheckSetupIds();
  CheckKw16048();
}

}  // namespace kvw1z
