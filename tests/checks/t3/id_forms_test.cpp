/*
 * Runs ChkT3::CheckIdFormats over tables of cases, each with a label, a year, the keywords sent
 * and the findings expected. An empty last list means that the entries must pass in silence. The
 * year is part of the input, since the same text can pass in one year and fail in the next. The
 * last test brings keyword definitions of its own, so it shows how a keyword's type and flags
 * steer the check.
 */
#include <gtest/gtest.h>

#include "checks/t3/chk_t3.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T3IdForms, OfTheSinsThatBeginWithZeroOnlyAllZerosIsRefused) {
  ExpectFindings(&ChkT3::CheckIdFormats, {
    {"a leading zero", 2024, {{30138, "1"}, {30141, "046454286"}}, {}},
    {"zeros", 2024, {{30138, "1"}, {30141, "000000000"}}, {{722, kNotice3, At(30141)}}},
  });
}

TEST(T3IdForms, TrustNumbersGrowStricterWithTheYears) {
  // NA is refused for 30011 and 30519 from 2015, but 30911 takes it in each year tested, small
  // letters included. The severity at 30011 drops from error in 2015 to warning in 2021.
  const std::vector<Sent> na = {{30011, "NA"}, {30519, "NA"}, {30911, "na"}};
  // The X is refused from 2021 for 30011 and 30911, while 30519 still passes with it.
  const std::vector<Sent> otherLetter = {{30011, "X12-3456-71"}, {30519, "X12-3456-71"}, {30911, "X12-3456-71"}};
  ExpectFindings(&ChkT3::CheckIdFormats, {
    {"NA in 2014", 2014, na, {}},
    {"NA in 2015", 2015, na, {{494, kError5, At(30011)}, {494, kError5, At(30519)}}},
    {"NA in 2021", 2021, na, {{494, kError5, At(30519)}, {494, kWarning6, At(30011)}}},
    {"no form in 2014", 2014, {{30011, "1"}}, {{489, kWarning6, At(30011)}}},
    {"no form in 2020", 2020, {{30911, "1"}}, {{489, kWarning6, At(30911)}}},
    {"another letter in 2020", 2020, otherLetter, {}},
    {"another letter in 2021", 2021, otherLetter, {{494, kError5, At(30911)}, {494, kWarning6, At(30011)}}},
    {"check digits", 2021, {{30011, "T12-3456-78"}, {30138, "1"}, {30887, "t12-3456-78"}, {30911, "t12345671"}},
     {{99, kError5, At(30887)}, {99, kWarning6, At(30011)}}},
  });
}

// The 30376 case sends four rows, and the 30313 of the same row decides which rule applies. A1
// fails beside 19 but passes beside 9, and beside 7 the 9112345678 fails while 9012345678 passes.
TEST(T3IdForms, OtherNumbers) {
  ExpectFindings(&ChkT3::CheckIdFormats, {
    {"valid", 2024,
     {{30138, "1"}, {30143, "123456782XX0001"}, {30881, "1234567892rs0001"}, {30012, "1234567892"},
      {30800, "A123401"}, {30493, "abc123456"}, {30903, "1234567892 IC 0001"}}, {}},
    {"business number", 2015, {{30138, "1"}, {30143, "046454286RC0001"}}, {{865, kError5, At(30143)}}},
    {"RT for RS", 2015, {{30881, "1234567892RT0001"}}, {{1170, kError5, At(30881)}}},
    {"30476 only from 2014", 2013, {{30012, "0000000000"}, {30476, "1"}}, {{1120, kWarning6, At(30012)}}},
    {"ends in 00", 2017, {{30800, "A123400"}}, {{1171, kWarning6, At(30800)}}},
    {"30493", 2021, {{30493, "AB1234567"}}, {{18, kError1, At(30493), "AAA123456"}}},
    {"30903", 2016, {{30903, "1234567892 SP 0001"}}, {{1119, kWarning6, At(30903)}}},
    {"30376 by its linking code", 2018,
     {{30313, "7"}, {30376, "9112345678"}, New(30313, "19"), {30376, "A1"}, New(30313, "9"), {30376, "A1"},
      New(30313, "7"), {30376, "9012345678"}},
     {{238, kWarning6, At(30376)}, {234, kWarning6, At(30376, 2)}}},
  });
}

TEST(T3IdForms, KeywordsThatKeepResultsArePassedOver) {
  // All three keywords hold the same bad text. 500 has the checked type and 30011 the checked
  // number, yet keeps-results silences both, which leaves 501.
  ExpectFindingsOf<ChkT3>(&ChkT3::CheckIdFormats, {
    {"by type and by number", 2024, {{500, "1"}, {501, "1"}, {30011, "1"}}, {{208, kError1, At(501)}}},
  }, "500 postal-code keeps-results\n501 postal-code\n30011 keeps-results");
}
// clang-format on

}  // namespace
}  // namespace kvw1z
