// The people and businesses that a corporation names in the rows of 20530.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/shared/id_forms.h"
#include "checks/t2/chk_t2.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

// Exactly one party has one of these codes.
constexpr Codes kSoleRole = {3, 5, 6, 7};

bool IsCode1InQuebec() { return KwCode(20080) == 1 && FilesInQuebec(); }

bool HasCode1Of27036(const KwDataItem& party) { return Row(party).HasCode(27036, 1); }

// Codes 5 and 7 need 20625, and from 2025 with jurisdiction 12 also 28328.
void RequireDetailsOfCodes5And7(Chk& chk, const KwDataItem& party) {
  if (!IsOneOf(party.Code(), {5, 7})) return;
  chk.RequireBeside(kNotice3, party, 20625, 1070);
  if (g_TaxYear >= 2025 && KwHasCode(kw::Jurisdiction, 12))
    chk.RequireBeside(kError5, party, 28328);
}

// Codes 1 and 8, and code 1 of 27036, need 20531 or 20532.
void Require20531(Chk& chk, const KwDataItem& party) {
  if ((IsOneOf(party.Code(), {1, 8}) || HasCode1Of27036(party)) &&
      !Row(party).HasAny({20531, 20532}))
    chk.PostKwAtNode(kWarning2, 20531, party, 1068);
}

// Under code 8, the number in 27661 has its form, or is "NA".
void CheckNumber27661(Chk& chk, const KwDataItem& party) {
  const KwDataItem* number = Row(party).First(27661);
  if (party.Code() == 8 && number && !IsTrustNumberOrNa(number->value))
    chk.PostNode(kNotice3, *number, kMsgWrongTrustNumber);
}

// Quebec asks for 20550 and a number: a SIN, or under code 8 one of three others.
void RequireQuebecDetails(Chk& chk, const KwDataItem& party) {
  const bool needsSin =
      party.Code() == 1 || (IsOneOf(party.Code(), {4, 5, 7}) && HasCode1Of27036(party));
  if (needsSin || party.Code() == 8) chk.RequireBeside(kWarning6, party, 20550);
  if (needsSin) chk.RequireBeside(kWarning6, party, 20590);
  if (party.Code() == 8 && !Row(party).HasAny({28338, 20601, 20602}))
    chk.PostNode(kWarning6, party, kMsgRequired, ": " + AlternativeNames({28338, 20601, 20602}));
}

// Without a party of code 1 or 8, one of those of codes 4, 5, 7 and 9 has code 1 of 27036.
void RequireCode1Of27036(Chk& chk) {
  const Selection parties = ValuesWithCode(20530, {4, 5, 7, 9});
  if (!parties.empty() && std::ranges::none_of(parties, HasCode1Of27036) &&
      !KwHasCode(20530, {1, 8}))
    chk.PostKw(kWarning2, 27036, 612);
}

// An amount of 20570 comes with its companion.
void RequireCompanions20570(Chk& chk) {
  for (const KwDataItem& amount : Values(20570))
    if (!amount.value.empty() && amount.companion.empty()) chk.PostNode(kNotice3, amount, 1195);
}

}  // namespace

void ChkT2::CheckCodeList20530() {
  const KwDataItem* soleParty = KwFindCode(20530, kSoleRole);
  for (const KwDataItem& party : Values(20530)) {
    if (kSoleRole.Contains(party.Code()) && &party != soleParty) PostNode(kError1, party, 906);
    RequireDetailsOfCodes5And7(*this, party);
    Require20531(*this, party);
    CheckNumber27661(*this, party);
    if (g_TaxYear >= 2024 && IsCode1InQuebec()) RequireQuebecDetails(*this, party);
  }
  if (!soleParty) PostKw(kNotice3, 20530, 1087);
  if (g_TaxYear >= 2025 && IsCode1InQuebec()) RequireCode1Of27036(*this);
  if (g_TaxYear >= 2013) RequireCompanions20570(*this);
}

}  // namespace kvw1z
