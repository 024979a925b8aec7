// The mailing address, which the head gives for the whole family.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "keywords/store/client_facts.h"
#include "sdk/text/addresses.h"

namespace kvw1z {
namespace {

constexpr int kAddressLines[] = {kw::Street, 1017, kw::MailingProvince, kw::PostalCode};
constexpr int kMsgIncompleteAddress = 723;

// Their postal codes begin with the same letter.
constexpr Codes kTerritoriesOfLetterX = {12, 18};

// A country stands in for the province and the postal code.
bool IsMissing(int line) {
  const bool isDomesticOnly = IsOneOf(line, {kw::MailingProvince, kw::PostalCode});
  return !KwHasValue(line) && !(isDomesticOnly && KwHasValue(kw::Country));
}

// Only the first missing line is reported.
void CheckCompleteness(Chk& chk) {
  if (const int* line = std::ranges::find_if(kAddressLines, IsMissing);
      line != std::end(kAddressLines))
    chk.PostKw(kWarning2, *line, kMsgIncompleteAddress);
}

// A unit needs a street number.
void CheckUnit(Chk& chk) {
  if (KwHasValue(kw::Unit) && !IsDigit(CharAt(TrimLeft(GetKwText(kw::Street)), 0)))
    chk.PostKw(kWarning2, kw::Street, 488);
}

// The postal code is one of the address's province.
void CheckPostalCode(Chk& chk) {
  const int implied = ProvinceFromPostalCode(GetKwText(kw::PostalCode));
  const int entered = KwCode(kw::MailingProvince);
  if (implied == 0 || entered == 0 || implied == entered) return;
  if (!IsOneOf(implied, kTerritoriesOfLetterX) || !IsOneOf(entered, kTerritoriesOfLetterX))
    chk.PostKw(kWarning2, kw::MailingProvince, 86);
}

}  // namespace

void ChkT1::CheckMailingAddress() {
  const MemberRole role = GetMemberRole();
  if (std::ranges::none_of(kAddressLines, KwHasValue)) {
    if (role == ROLE_HH) PostKw(kWarning2, kw::Street, kMsgIncompleteAddress);
    return;
  }
  if (role != ROLE_HH && role != ROLE_NONE) PostKw(kWarning2, kw::Street, 678);
  CheckCompleteness(*this);
  CheckUnit(*this);
  CheckPostalCode(*this);
}

}  // namespace kvw1z
