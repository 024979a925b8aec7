/*
 * Completes the store when a client is opened, with start values where there is a usual one and
 * with empty values where the user is to be asked. Since a keyword that is already there is left
 * alone, the first default wins: a start value for a new member makes a later request for the same
 * keyword idle. The T1 and T2 steps after the load also withdraw empty values that no longer
 * apply.
 */
#include "keywords/records/client_defaults.h"

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/client_facts.h"
#include "keywords/store/notes.h"
#include "keywords/store/scopes.h"
#include "keywords/store/value_table.h"
#include "platform/os/guid.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

bool Applies(int kwNo) { return PosIsApplicable(PosOf(kwNo, 0, 0)); }

void AskFor(std::initializer_list<int> kwNos) {
  for (const int kwNo : kwNos) KwSetIfAbsent(kwNo, "");
}

void DefaultSecondJurisdiction() {
  const KwPos pos = PosOf(kw::Jurisdiction, 2);
  if (pos.kwIndex >= 0 && !Row(pos).Has(kw::Jurisdiction)) KwInsert(KwNewItem(pos, "01"));
}

bool Kw13413Applies() {
  return IsQuebecReturn() && GetAgeInTaxYear() >= 18 && !KwHasCode(12574, {1, 3});
}

void T2PostLoadDefaults() {
  // Goes before the next line on purpose of precedence: in 2010, with both jurisdiction bits set
  // and 20290 at 17, an applicable 27325 gets "2" here, and the "9" comes too late.
  if (HasJurisdictionBit(1) && g_TaxYear >= 2006 && Applies(27325)) KwSetIfAbsent(27325, "2");
  if (HasJurisdictionBit(8) && g_TaxYear >= 2009 && KwHasCode(20290, 17)) KwSetIfAbsent(27325, "9");
  // Only a 20500 other than 16 asks for 26901. Without one, an unanswered 26901 is withdrawn from
  // 2016 on; in earlier years it stays if it applies.
  if (KwHasValue(20500) && !KwHasCode(20500, 16)) {
    if (Applies(20500)) AskFor({26901});
  } else if (g_TaxYear >= 2016) {
    KwRemoveEmptyValue(26901);
  }
  for (const int kwNo : {22050, 23312, 27325, 20080, 26901})
    if (!Applies(kwNo)) KwRemoveEmptyValue(kwNo);
}

}  // namespace

void T1OfficeDefaults() {
  AskFor({1016, 1017, 1020});
  KwSetIfAbsent(7001, g_ClientCtx.newMember ? "1" : "");
  if (g_ClientCtx.newMember) AskFor({1019});
}

void T1PostLoadDefaults() {
  if (Kw13413Applies())
    AskFor({13413});
  else
    KwRemoveEmptyValue(13413);
  if (!KwExists(kw::ClientCode) &&
      (IsFirmEdition(kQuorvelEdition) || IsFirmEdition(kFenwarrowEdition)))
    KwSetIfAbsent(kw::ClientCode, NewGuidString());
}

void T2ClientOpenDefaults() {
  KwSetIfAbsent(kw::Jurisdiction, "1");
  if (g_ClientCtx.newMember) {
    KwSetIfAbsent(20080, "01");
    KwSetIfAbsent(20170, "1");
    KwSetIfAbsent(20200, "01");
    AskFor({21805});
    DefaultSecondJurisdiction();
  }
  AskFor({kw::YearEnd, kw::BusinessNumber, 20290, 20530});
  for (const int kwNo : {22050, 23312})
    if (Applies(kwNo)) AskFor({kwNo});
  AskFor({20500});
  // Must follow the requests above, because it takes back those that do not apply.
  T2PostLoadDefaults();
}

void T3ClientOpenDefaults() {
  if (g_ClientCtx.newMember) {
    KwSetIfAbsent(30039, "01");
    KwSetIfAbsent(kw::TrustProvince, "01");
    KwSetIfAbsent(kw::Language, "1");
  }
  AskFor({kw::Name, kw::TrustYearEnd, kw::Language, 30045, kw::TrustProvince, 30039, 30011});
  if (Applies(30012) && AttrOf(FindKeywordIndex(30012)).RequiredLevel() != 0) AskFor({30012});
}

void T5013ClientOpenDefaults() {
  if (g_ClientCtx.newMember) {
    AskFor({kw::Name});
    KwSetIfAbsent(kw::Language, "1");
    KwSetIfAbsent(27304, "01");
    KwSetIfAbsent(kw::Jurisdiction, "1");
    DefaultSecondJurisdiction();
  }
  AskFor({kw::YearEnd, 20500, 20170, 27311, 25100, 22050, 23312, 20890, 21805});
}

}  // namespace kvw1z
