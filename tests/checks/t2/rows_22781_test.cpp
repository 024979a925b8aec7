/*
 * Covers three rules that CheckTables28300 applies to the rows of 22781: a total per row, the form
 * of linked identifiers, and a conflict between two rows. The last two depend on the year and on
 * the code of the row, so their cases keep the linked entries fixed and vary the rest.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2Rows22781, TotalOf28301StaysWithin52) {
  // 30 + 22.9 = 52.9 still passes, while 30 + 23 = 53 is reported. The second row starts a new
  // total. The finding stands on the entry that goes over, and the 5 after it adds no second one.
  ExpectFindings(&ChkT2::CheckTables28300, {
    {"52 in each row", 2024, {{22781, "1"}, {28301, "30"}, New(28301, "22.9"), New(22781, "1"), {28301, "52"}}, {}},
    {"reported once", 2024, {{22781, "1"}, {28301, "30"}, New(28301, "23"), New(28301, "5")},
     {{1164, kError5, At(28301, 1, 2)}}},
  });
}

TEST(T2Rows22781, LinkedIdentifiersFrom2019) {
  // The 27919 of 12 characters passes and the one of 13 is reported, so the first also shows that
  // 27919 as such is accepted.
  const auto identifiers = [](const char* code) {
    return std::vector<Sent>{{22781, code}, {27926, "AB-12"}, {27919, "abcdef123456"}, New(27919, "abcdef1234567")};
  };
  ExpectFindings(&ChkT2::CheckTables28300, {
    {"2018", 2018, identifiers("17"), {}},
    {"2019", 2019, identifiers("18"), {{128, kWarning6, At(27919, 1, 2)}, {128, kWarning6, At(27926)}}},
    {"another code", 2019, identifiers("16"), {}},
  });
}

// The pairs are 7 with 19 and 10 with 22, in either order. Both rows need 28309 and the same text
// in 28300, where case counts: "A" and "a" do not clash.
TEST(T2Rows22781, PairedRowsDifferFrom2022) {
  const auto rows = [](const char* first, const char* second, const char* text, int detail = 28309) {
    return std::vector<Sent>{{22781, first}, {28300, "A"}, {28309, "x"}, New(22781, second), {28300, text}, {detail, "x"}};
  };
  // One clash gives a finding on each of its two rows.
  const std::vector<Finding> both = {{814, kError5, At(28300, 2)}, {814, kError5, At(28300, 1)}};
  ExpectFindings(&ChkT2::CheckTables28300, {
    {"2021", 2021, rows("7", "19", "A"), {}},
    {"7 and 19", 2022, rows("7", "19", "A"), both},
    {"22 and 10", 2022, rows("22", "10", "A"), both},
    {"no pair", 2022, rows("7", "20", "A"), {}},
    {"another text", 2022, rows("7", "19", "a"), {}},
    {"one 28309", 2022, rows("7", "19", "A", 28299), {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
