// Facts about the client that are derived from the values in the store each time.
#pragma once

#include "platform/os/product.h"

namespace kvw1z {

// The tax year less the year of birth; 0 without a birth date.
int GetAgeInTaxYear();

int GetRelationshipCode();

// The client to whom a T1 member is related.
int Kw705LinkedClientId();

// ROLE_NONE for a dependant of somebody who is neither the head nor the spouse.
MemberRole GetMemberRole();

// A T1 or T3 return of Quebec.
bool IsQuebecReturn();
// Quebec is among the jurisdictions of a T2 or T5013 return.
bool FilesInQuebec();

// Each is named for the codes of kw::StatusChange that set it.
enum StatusChangeFlag : unsigned {
  kChange1or6or7 = 0x1,
  kChange2 = 0x2,
  kChange3 = 0x4,
  kChange4 = 0x8,
  kChange8 = 0x10,
  kChange9 = 0x20,
};

struct StatusChanges {
  unsigned flags = 0;
  int year = 0;  // of the latest change; 0 when none is dated

  bool Has(StatusChangeFlag flag) const { return (flags & flag) != 0; }
};

// The latest change of marital status, or all of them when none is dated.
StatusChanges GetStatusChangeFlags();

}  // namespace kvw1z
