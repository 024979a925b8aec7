/*
 * Covers five methods that report codes no longer accepted, each looking at its own keywords.
 * Accepted codes are sent beside refused ones, so a check that reports too much fails as well.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2WithdrawnCodes, AreReported) {
  // 22816 is sent twice with code 10 but reported once, at its first place; 20140 still gets its
  // own finding.
  ExpectFindings(&ChkT2::CheckCode10, {
    {"once for each keyword", 2024,
     {{"22816(10)", "5"}, New("22816(10)", "6"), {20500, "2"}, {20120, "7"}, {"20140(10)", "5"}},
     {{988, kWarning6, At(22816)}, {988, kWarning6, At(20140)}}},
  });
  // 9 passes and 10 is refused in both years, while 23 in 22781 is refused only from 2022.
  const std::vector<Sent> codes = {{22781, "23"}, {"27691(13)", "5"}, {27320, "9"}, New(27320, "10")};
  const Finding of27320 = {1114, kError5, At(27320, 1, 2)};
  const Finding of27691 = {1114, kError5, At(27691)};
  ExpectFindings(&ChkT2::CheckRows27320, {
    {"2021", 2021, codes, {of27320, of27691}},
    {"2022", 2022, codes, {of27320, of27691, {1114, kError5, At(22781)}}},
  });
  // An entry sent without a code passes at place 3, but one stored without it is reported at place
  // 4.
  ExpectFindings(&ChkT2::CheckCode27889, {
    {"25, 24, sent without and stored without", 2024,
     {{"27889(25)", "5"}, {"27889(24)", "5"}, New(27889, "5"), Stored(At(27889, 4), "5")},
     {{1114, kWarning6, At(27889, 2)}, {1114, kWarning6, At(27889, 4)}}},
  });
  ExpectFindings(&ChkT2::CheckCode27129, {
    {"8 and 23", 2024, {{"27129(8)", "5"}, {"27129(23)", "5"}}, {{1114, kError5, At(27129, 2)}}},
  });
  // Here 8 is refused and 23 passes, the reverse of 27129, so mixing up the two keywords would
  // show.
  ExpectFindings(&ChkT2::CheckCode26050, {
    {"8 and 23", 2024, {{"26050(8)", "5"}, {"26050(23)", "5"}}, {{1114, kError5, At(26050, 1)}}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
