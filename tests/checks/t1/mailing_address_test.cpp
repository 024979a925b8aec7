/*
 * Tests whether a mailing address is complete and consistent, and whether the right family member
 * has it. The helper supplies a whole address, and cases for gaps list their lines one by one
 * instead.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
std::vector<Sent> Address(const char* street, const char* province, const char* postalCode,
                          Sent more = {705, "1"}) {
  // An entry passed as more takes the place of the default 705. The cases with a unit in 14622
  // thus have no relationship, and such a member is treated as the head.
  return {more, {1016, street}, {1017, "Town"}, {7001, province}, {1019, postalCode}};
}

// Gaps are looked for in the order street, town, province, postal code, and the first one ends the
// search. For a spouse the rule is reversed: an address is what gets reported.
TEST(MailingAddress, TheHeadGivesAllOfIt) {
  ExpectFindings(&ChkT1::CheckMailingAddress, {
    {"complete", 2024, Address("1 Main St", "6", "K1A0B1"), {}},
    {"none for the head", 2024, {{14622, "5"}}, {{723, kWarning2, At(1016)}}},
    {"none for the spouse", 2024, {{705, "2"}}, {}},
    {"the spouse has one", 2024, Address("1 Main St", "6", "K1A0B1", {705, "2"}), {{678, kWarning2, At(1016)}}},
    {"only the first gap", 2024, {{1016, "1 Main St"}}, {{723, kWarning2, At(1017)}}},
    {"no province", 2024, {{1016, "1 Main St"}, {1017, "Town"}}, {{723, kWarning2, At(7001)}}},
    {"no postal code", 2024, {{1016, "1 Main St"}, {1017, "Town"}, {7001, "6"}}, {{723, kWarning2, At(1019)}}},
    {"abroad, no postal code is needed", 2024, {{1016, "1 Main St"}, {1017, "Town"}, {7001, "16"}, {12173, "75"}}, {}},
  });
}

// A unit calls for a street line that begins with a number; leading blanks are skipped. The letter
// X suits more than one territory, so province code 12 passes. Z belongs to no province and is not
// compared with any.
TEST(MailingAddress, ItsLinesAgree) {
  ExpectFindings(&ChkT1::CheckMailingAddress, {
    {"a unit and a street number", 2024, Address("  1 Main St", "6", "K1A0B1", {14622, "5"}), {}},
    {"a unit without one", 2024, Address("Main St", "6", "K1A0B1", {14622, "5"}), {{488, kWarning2, At(1016)}}},
    {"X in the other territory", 2024, Address("1 Main St", "12", "X0A0H0"), {}},
    {"X in a province", 2024, Address("1 Main St", "6", "X0A0H0"), {{86, kWarning2, At(7001)}}},
    {"a letter that is not in use", 2024, Address("1 Main St", "6", "Z0A0H0"), {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
