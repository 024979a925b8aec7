// The few words that every layer shares.
#pragma once

namespace kvw1z {

enum ReturnType : int {
  RT_T1 = 1,     // personal
  RT_T2 = 2,     // corporation
  RT_T3 = 3,     // trust
  RT_T5013 = 4,  // partnership
};

enum MemberRole : int {
  ROLE_NONE = 0,
  ROLE_HH = 1,       // head of the family
  ROLE_SPS = 2,      // spouse
  ROLE_DEP_HH = 3,   // dependant of the head
  ROLE_DEP_SPS = 4,  // dependant of the spouse
};

// As responses name a role.
constexpr const char* MemberRoleName(MemberRole role) {
  constexpr const char* kNames[] = {"HH", "SPS", "DEP_HH", "DEP_SPS"};
  return role >= ROLE_HH && role <= ROLE_DEP_SPS ? kNames[role - ROLE_HH] : "unknown";
}

// Plan 1 is A. The return itself, plan 0, has no letter.
constexpr char PlanLetter(int plan) { return plan > 0 ? static_cast<char>('A' + plan - 1) : '\0'; }

// The number that stands for a return type in folder and product names.
constexpr int ReturnTypeNumber(ReturnType type) { return type == RT_T5013 ? 5013 : int{type}; }

}  // namespace kvw1z
