// What the jurisdiction rows of a corporation or partnership must hold.
#pragma once

#include <span>

#include "checks/shared/id_numbers.h"

namespace kvw1z {

// The codes of kw::Jurisdiction whose meaning is known.
inline constexpr int kFederal = 1;
inline constexpr int kQuebec = 2;

// The first business number of each federal row.
Selection FederalBusinessNumbers();

// Where a finding about a row's number goes: to its keyword in that row, or to the value itself.
enum class FindingPlace { kRow, kValue };

// In a row of this jurisdiction, the first value of the rule's keyword passes its test.
struct JurisdictionNumber {
  int jurisdiction;
  NumberRule rule;
  FindingPlace place = FindingPlace::kRow;
};

void CheckJurisdictionNumbers(Chk& chk, std::span<const JurisdictionNumber> numbers);

// The return has its federal row, and at least one jurisdiction besides.
void RequireJurisdictions(Chk& chk);

}  // namespace kvw1z
