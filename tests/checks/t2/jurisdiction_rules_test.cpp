/*
 * Tests the rules that depend on where the filer is taxed and on rows that must be complete: the
 * allocation among jurisdictions, partner entries, a limit of 100 percent and a Quebec
 * requirement. EachWith gives the cases of a table the same opening entries, so a case lists just
 * what it adds, and its row numbers count on from those entries.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2Jurisdictions, ThreeOrMoreNeedTheirAllocation) {
  // The shared entries already hold rows 1 and 2, so a further 20120 is row 3, and a leading 20160
  // belongs to row 2. 20500 = 19 waives the missing allocation but not the sum. 66.66 + 33.33 =
  // 99.99 passes and 66.65 + 33.33 = 99.98 does not; the warning lies on the last percentage.
  // Zeros alone are not summed up.
  ExpectFindings(&ChkT2::CheckMultiJurisdiction, EachWith({{20120, "1"}, New(20120, "2")}, {
    {"two", 2024, {{20160, "5"}}, {}},
    {"three", 2024, {New(20120, "9")}, {{892, kError1, At(20120, 2)}, {892, kError1, At(20120, 3)}}},
    {"one is allocated", 2024, {New(20120, "9"), {20147, "1"}}, {{892, kError1, At(20120, 2)}}},
    {"reduced return", 2024, {{20160, "5"}, New(20120, "9"), {27640, "1"}}, {}},
    {"code 19 still adds up", 2024, {{20160, "60"}, New(20120, "9"), {20500, "19"}}, {{893, kWarning2, At(20160, 2)}}},
    {"99.99", 2024, {{20160, "66.66"}, New(20120, "9"), {20160, "33.33"}}, {}},
    {"99.98", 2024, {{20160, "66.65"}, New(20120, "9"), {20160, "33.33"}}, {{893, kWarning2, At(20160, 3)}}},
    {"no percentages", 2024, {{20160, "0"}, New(20120, "9"), {20160, "0"}}, {}},
  }));
}

TEST(T2Jurisdictions, CodesNeedTheirPartnerInTheRow) {
  // Code 4 needs 26489 in its own row, code 3 does not: row 2 is silent and row 3 is reported. A
  // code stored in a second column adds no second finding.
  ExpectFindings(&ChkT2::CheckRows26488, {
    {"the third", 2024, {{26488, "4"}, {26489, "x"}, New(26488, "3"), New(26488, "4")}, {{850, kNotice7, At(26489, 3)}}},
    {"once for two columns", 2024, {{26488, "4"}, Stored(At(26488, 1, 1, 1), "4")}, {{850, kNotice7, At(26489)}}},
  });
  // Row 1 has its 26155 and row 2 lacks it. The year changes just the message, from 966 to 781.
  ExpectFindings(&ChkT2::CheckRows26151, EachWith({{26151, "1"}, {26155, "2"}, New(26151, "1")}, {
    {"2016", 2016, {}, {{966, kError1, At(26155, 2)}}},
    {"2017", 2017, {}, {{781, kError1, At(26155, 2)}}},
  }));
}

TEST(T2Jurisdictions, PercentagesStayWithin100Before2022) {
  // 60 + 40.001 = 100.001 still passes, so there is some tolerance above 100. The error lies on
  // 25270 if it was sent, otherwise on 23152.
  ExpectFindings(&ChkT2::CheckPercent25270, {
    {"at the limit", 2021, {{25270, "60"}, {23152, "40.001"}}, {}},
    {"above", 2021, {{25270, "60"}, {23152, "41"}}, {{941, kError1, At(25270)}}},
    {"23152 alone", 2021, {{23152, "101"}}, {{941, kError1, At(23152)}}},
    {"2022", 2022, {{23152, "101"}}, {}},
  });
}

TEST(T2Jurisdictions, QuebecAsksFor28768From2017) {
  // The shared 20080 stays the same, so the jurisdiction, the year or 28770 alone silences the
  // finding.
  ExpectFindings(&ChkT2::CheckQuebecRows28768, EachWith({{20080, "12"}}, {
    {"missing", 2017, {{20120, "2"}}, {{778, kWarning6, At(28768)}}},
    {"28770 will do", 2017, {{20120, "2"}, {28770, "x"}}, {}},
    {"elsewhere", 2017, {{20120, "3"}}, {}},
    {"2016", 2016, {{20120, "2"}}, {}},
  }));
}
// clang-format on

}  // namespace
}  // namespace kvw1z
