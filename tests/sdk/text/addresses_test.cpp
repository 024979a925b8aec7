/*
 * Pins down, by tables of accepted and refused texts, how an address line is split into street and
 * unit, how a postal code leads to a province number and which e-mail addresses pass.
 */
#include "sdk/text/addresses.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// A number before a hyphen and a civic number is the unit, so "12-345 MAIN ST" gives unit 12 at
// 345. In the last row "BOX #4" therefore stays in the street. A line that is only a unit leaves
// the street empty.
TEST(Addresses, TheUnitIsTakenFromEitherEndOfTheLine) {
  const struct {
    const char* line;
    StreetAndUnit split;
  } cases[] = {
      {"123 MAIN ST APT 5", {"123 MAIN ST", "5"}},
      {"123 MAIN ST #5", {"123 MAIN ST", "5"}},
      {"123 MAIN ST # 5", {"123 MAIN ST", "5"}},
      {"123 MAIN ST APT #5", {"123 MAIN ST", "5"}},
      {"123 MAIN ST APT#5.", {"123 MAIN ST", "5"}},
      {"12 rue Roy, app. B", {"12 rue Roy,", "B"}},
      {"9 ELM UNIT (12)", {"9 ELM", "12"}},
      {"9 ELM UNIT PH-2", {"9 ELM", "PH-2"}},
      {"APT 5", {"", "5"}},
      {"12-345 MAIN ST", {"345 MAIN ST", "12"}},
      {"12-345 MAIN ST BOX #4", {"345 MAIN ST BOX #4", "12"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitStreetAndUnit(c.line), c.split) << c.line;
}

// After "12-" must come a civic number: "5TH" is a street name and "1/2" a fraction.
TEST(Addresses, OtherNumbersAreNoUnits) {
  for (const char* line :
       {"PO BOX 45", "P.O. BOX #45", "Bo\xEEte #45", "RR 2 STN MAIN", "RR #2", "RR2 APT 5",
        "123 MAIN ST", "9 ELM APT NW", "9 ELM APT 2ND", "9 ELM APT A0", "9 ELM APT 12345678",
        "12-5TH AVE", "12 345 MAIN ST", "12-1/2 MAIN ST", "5", "#", " ,", ""})
    EXPECT_EQ(SplitStreetAndUnit(line), std::nullopt) << line;
}

// X codes give 12 unless 0A or 0C follows, which gives 18. Case is ignored in those two rows only:
// "x0c" is found, "x1a" and "k1A" are not.
TEST(Addresses, ThePostalCodeGivesTheProvince) {
  const struct {
    const char* postalCode;
    int province;
  } cases[] = {{"K1A 0B1", 6}, {"H2X", 1}, {"X0a 0H0", 18}, {"x0c", 18}, {"X1A", 12},
               {"X", 12},      {"x1a", 0}, {"k1A", 0},      {"D1A", 0},  {"", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ProvinceFromPostalCode(c.postalCode), c.province) << c.postalCode;
}

TEST(Addresses, Email) {
  for (const char* text : {"a_b.c-d@my-host.example.info", "a@10.0.0.255", "1@2.ca"})
    EXPECT_TRUE(IsValidEmail(text)) << text;
  for (const char* text : {"a.ca", "a@", "a@host", "a@.b.ca", "a..b@c.ca", ".a@b.ca", "-a@b.ca",
                           "a.@b.ca", "a+b@c.ca", "a@b@c.ca", "a@b_c.ca", "a@b.store", "a@b.c",
                           "a@b.c1", "a@1.2.3", "a@1.2.3.", "a@1.2.3.4444"})
    EXPECT_FALSE(IsValidEmail(text)) << text;
  // The limit is 70 characters in all: 65 + 5 passes, 66 + 5 does not.
  EXPECT_TRUE(IsValidEmail(std::string(65, 'a') + "@b.ca"));
  EXPECT_FALSE(IsValidEmail(std::string(66, 'a') + "@b.ca"));
}

}  // namespace
}  // namespace kvw1z
