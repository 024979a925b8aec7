// The member's place in the family and marital status, as the rules of identification ask for them.
#pragma once

#include "keywords/store/client_ctx.h"
#include "keywords/store/client_facts.h"
#include "keywords/store/queries.h"
#include "sdk/session/session.h"

namespace kvw1z {

// The codes of kw::MaritalStatus that go with having a partner.
inline constexpr Codes kPartneredStatus = {2, 7};

struct FamilyStatus {
  MemberRole role = GetMemberRole();
  int relationship = GetRelationshipCode();
  int marital = KwNumber(kw::MaritalStatus);
  StatusChanges changes = GetStatusChangeFlags();
  bool hasChange = !KwIsBlank(kw::StatusChange);

  bool IsDependant() const { return role == ROLE_DEP_HH || role == ROLE_DEP_SPS; }
  bool IsPartnered() const { return IsOneOf(marital, kPartneredStatus); }

  // A head with a spouse in the family, or that spouse.
  bool IsInCouple() const {
    return g_PartnerFacts.partnerId != 0 && (role == ROLE_HH || role == ROLE_SPS);
  }
  bool EitherHasRelationship15() const {
    return relationship == 15 || g_PartnerFacts.partner705 == 15;
  }

  bool ChangeIsOfTaxYear() const { return changes.year == g_TaxYear; }
  bool ChangedInTaxYear() const { return hasChange && ChangeIsOfTaxYear(); }
  bool ChangeLedToStatus3Or4() const {
    return (marital == 3 && changes.Has(kChange3)) || (marital == 4 && changes.Has(kChange2));
  }
};

}  // namespace kvw1z
