// What a corporation has to enter because of its other answers.
#include "checks/shared/business_basics.h"
#include "checks/shared/filing_rows.h"
#include "checks/t2/chk_t2.h"
#include "checks/t2/required_entries.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

// Some jurisdictions have numbers of their own. Before 2000 the federal one has one too, unless
// there is a business number.
void RequireJurisdictionNumbers(Chk& chk) {
  for (const KwDataItem& jurisdiction : Values(kw::Jurisdiction)) {
    const bool lacksBusinessNumber =
        jurisdiction.Code() == kFederal && !Row(jurisdiction).Has(kw::BusinessNumber);
    if (IsOneOf(jurisdiction.Code(), {kQuebec, Between(9, 13)}) ||
        (g_TaxYear < 2000 && lacksBusinessNumber))
      RequireJurisdictionNumber(chk, jurisdiction);
  }
}

void RequireFilled(Chk& chk, int kwNo) {
  if (!KwHasValue(kwNo)) chk.PostKw(kNotice7, kwNo, kMsgRequired);
}

// In the first row in which the head has code 1, the member has code 1 too.
bool BothHaveCode1(int headKw, int memberKw) {
  const KwDataItem* head = KwFindCode(headKw, 1);
  return head && Row(*head).HasCode(memberKw, 1);
}

// Single answers that call for a further one.
void RequireFollowUps(Chk& chk) {
  if (KwHasValue(22007))
    for (const int kwNo : {22006, 22008, 22009}) RequireFilled(chk, kwNo);
  if (g_TaxYear >= 2002 && KwCode(20080) == 1) RequireFilled(chk, 27087);
  if (g_TaxYear >= 2004 && KwCode(20290) == 17 && KwCode(20080) == 7) RequireFilled(chk, 27502);
  if (g_TaxYear <= 2011 && KwHasValue(20290) &&
      (BothHaveCode1(kw::Jurisdiction, 20507) || KwHasCode(20340, 1)))
    RequireFilled(chk, 20321);
  if (g_TaxYear >= 2016 && BothHaveCode1(28703, 28702) && !KwExists(116))
    chk.PostKw(kNotice7, 116, kMsgRequired);
}

// Without an earlier year or 27424, the federal row needs 20507.
void Require20507(Chk& chk) {
  if (KwHasValue(kw::EarlierYear) || KwHasValue(27424)) return;
  for (const KwDataItem& jurisdiction : ValuesWithCode(kw::Jurisdiction, kFederal))
    if (!Row(jurisdiction).Has(20507)) chk.PostKw(kNotice7, 20507, kMsgRequired);
}

// Code 1 of 14581 needs 28464.
void Require28464(Chk& chk) {
  if (KwHasCode(14581, 1) && KwIsBlank(28464)) chk.PostKw(kNotice7, 28464, kMsgRequired);
}

// By the codes of 26880 and 26881, a row needs both code 1 and code 2 of a further keyword.
void RequireBothCodes26880(Chk& chk) {
  static constexpr struct {
    int code;
    Codes codesOf26881;
    int kw;
    ChkPostType type;
    int message;
  } kRules[] = {
      {5, {Between(1, 5), 7, 16}, 26884, kNotice9, 994},
      {6, {12, 13}, 26884, kNotice9, 994},
      {2, {Between(1, 5), 7, 16}, 26885, kNotice3, 995},
  };
  for (const KwDataItem& head : Values(26880)) {
    const Row row(head);
    for (const auto& rule : kRules)
      if (head.Code() == rule.code && row.HasCode(26881, rule.codesOf26881) &&
          !(row.HasCode(rule.kw, 1) && row.HasCode(rule.kw, 2)))
        chk.PostKwAtNode(rule.type, rule.kw, head, rule.message);
  }
}

// Some codes of 20340 need 28161 and 28162 somewhere in the return, and a dated row of code 5 or 7
// needs 28795. Each is asked for once, beside the first row that needs it.
void RequireDetails20340(Chk& chk) {
  const Codes codes = g_TaxYear >= 2018 ? Codes{1, 3, 5, 7, 23} : Codes{1, 2, 3, 5, 7, 23};
  const KwDataItem* first = KwFindCode(20340, codes);
  if (!first) return;
  if (!KwExists(28161)) chk.PostKwAtNode(kNotice3, 28161, *first, 703);
  if (!KwExists(28162)) chk.PostKwAtNode(kNotice3, 28162, *first, 704);
  if (KwExists(28795)) return;
  for (const KwDataItem& head : ValuesWithCode(20340, {5, 7}))
    if (Row(head).Has(20354)) return chk.PostKwAtNode(kNotice7, 28795, head, kMsgRequired);
}

// A second 27999 of code 4 needs 26900.
void Require26900(Chk& chk) {
  const Selection heads = ValuesWithCode(27999, 4);
  if (heads.size() > 1 && KwIsBlank(26900))
    chk.PostKwAtNode(kWarning6, 26900, heads[1], kMsgRequired);
}

// Amounts from a joint venture or a partnership need its row of 25100.
void RequireVenturesAndPartnerships(Chk& chk) {
  if ((KwHasCode(27062, {32, 81, 82}) || KwHasCode(27063, 96)) && !KwHasCode(25100, 7))
    chk.PostKw(kWarning6, 25100, kMsgRequired,
               InLanguage(" (Joint venture - corp is venturer).",
                          " (Coentreprise - soci\351t\351 est conjointe)."));
  if ((KwHasCode(27062, {6, 26, 33}) || KwHasCode(27063, 87)) && !KwHasCode(25100, 4))
    chk.PostKw(kWarning6, 25100, kMsgRequired,
               InLanguage(" (Partnership - corp is partner).",
                          " (Soci\351t\351 de personnes - soc. est associ\351e)."));
}

// In Quebec, 27410 needs code 73 of 27062.
void RequireCode73(Chk& chk) {
  if (FilesInQuebec() && KwHasValue(27410) && !KwHasCode(27062, 73))
    chk.PostKw(kWarning2, 27062, 335);
}

}  // namespace

void ChkT2::CheckRequiredInfo() {
  RequireJurisdictionNumbers(*this);
  RequireBusinessBasics(*this);
  RequireFollowUps(*this);
  if (g_TaxYear >= 2014) Require20507(*this);
  if (g_TaxYear >= 2016) RequireTogether(*this, 27264, 27441);
  if (g_TaxYear >= 2012) Require28464(*this);
  if (g_TaxYear >= 2016) RequireEntries28402(*this);
  if (g_TaxYear >= 2017) RequireBothCodes26880(*this);
  if (g_TaxYear >= 2017) RequireDetails20340(*this);
  if (g_TaxYear >= 2020) Require26900(*this);
  if (g_TaxYear >= 2022) RequireEntries27422(*this);
  if (g_TaxYear >= 2024) RequireVenturesAndPartnerships(*this);
  if (g_TaxYear < 2025) return;
  RequireEntries29649(*this);
  CheckCodeSequences(*this);
  RequireCode73(*this);
}

}  // namespace kvw1z
