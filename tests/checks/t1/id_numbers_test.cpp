/*
 * Tests names, codes, percentages and identification numbers, mostly within rows opened by 12002.
 * Shared entry lists are run for neighbouring tax years, so that a difference in findings comes
 * from the year alone. In a finding's position the second number is the instance of the keyword
 * and the third its sub-row. An instance is started by New, and entries that follow it belong to
 * that instance.
 */
#include <gtest/gtest.h>

#include "checks/t1/chk_t1.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
std::vector<Sent> Namesakes(std::initializer_list<const char*> kinds) {
  std::vector<Sent> values;
  // The name is chosen before the insertion, so the first row gets "Lee" and later ones "LEE". The
  // rows are namesakes only if case is ignored.
  for (const char* kind : kinds)
    values.insert(values.end(), {New(12002, "1"), {12742, kind}, {13635, values.empty() ? "Lee" : "LEE"}});
  return values;
}

// Kinds 5 and 6 need each other: a lone 5 brings 640, and a pair passes. With 6, 5, 6 the two rows
// of kind 6 are reported and the row of kind 5 between them is not.
TEST(T1IdNumbers, OnlyKinds5And6ShareAName) {
  ExpectFindings(&ChkT1::CheckIdNumbers, {
    {"a pair", 2024, Namesakes({"5", "6"}), {}},
    {"kind 3 twice", 2024, Namesakes({"3", "3"}), {{273, kError1, At(13635)}, {273, kError1, At(13635, 2)}}},
    {"kind 5 alone", 2024, Namesakes({"5"}), {{640, kWarning2, At(13635)}}},
    {"the last namesake decides", 2024, Namesakes({"6", "5", "6"}),
     {{272, kError1, At(13635)}, {272, kError1, At(13635, 3)}, {274, kWarning2, At(13635)}}},
  });
}

// The second percentage has neither text nor details, so both findings point at sub-row 2. The two
// add up to 100, which keeps the total out of the result.
TEST(T1IdNumbers, TheCodesAndPercentagesOfARowAgree) {
  const std::vector<Sent> percents = {{12002, "1"}, {12302, "40 rent"}, {13611, "x"}, New(12302, "60")};
  // The number in brackets is a code, not a position: code 11 stands in the second sub-row of
  // 12475 and is reported there, as sub-row 2.
  const std::vector<Sent> code11 = {{703, "1"}, {12002, "1"}, {12742, "4"}, {"12475(9)", "1"}, {"12475(11)", "2"}};
  ExpectFindings(&ChkT1::CheckIdNumbers, {
    {"1994", 1994, percents, {}},
    {"1995", 1995, percents, {{985, kWarning2, At(12302, 1, 2)}, {282, kWarning2, At(12302, 1, 2)}}},
    {"a lone percentage needs no details", 2024, {{12002, "1"}, {12302, "40 rent"}}, {}},
    {"no code 11 in 2003", 2003, {{12002, "1"}, {12474, "2"}}, {{289, kError1, At(12475)}}},
    {"none in 2004", 2004, {{12002, "1"}, {12474, "2"}}, {}},
    {"code 11 in 1999", 1999, code11, {{483, kWarning2, At(12475, 1, 2)}, {281, kWarning2, At(12474)}}},
    {"code 11 in 2000", 2000, code11, {{281, kWarning2, At(12474)}}},
    {"over 100", 2024, {{12002, "1"}, {"12521(6)", "101"}, {16896, "101"}}, {{414, kError5, At(16896)}, {414, kWarning2, At(12521)}}},
  });
}

// Lower-case letters fail where capitals pass, and 1234567892 and 1234567893 differ in the last
// digit alone. The form of 15966 is already tested in 2009, the others from 2010. A third hyphen
// is reported even if the characters around it would do.
TEST(T1IdNumbers, NumbersHaveTheirForms) {
  const std::vector<Sent> wrong = {{12002, "1"}, {13635, "Lee"}, {13628, "12345678"}, {13617, "ab1234567890123"},
                                   {13740, "000000000"}, {14555, "1234567893"}, {15966, "AB123-45678-CDEFg"}};
  ExpectFindings(&ChkT1::CheckIdNumbers, {
    {"right", 2024, {{12002, "1"}, {13635, "Lee"}, {13628, "123456789"}, {13616, "AB1234567890123"}, {13701, "00000000"},
                     {14963, "40000002"}, {15410, "1234567892"}, {15966, "AB123-45678-CDEFG"}}, {}},
    {"2009", 2009, wrong, {{116, kWarning6, At(15966)}}},
    {"2010", 2010, wrong, {{97, kWarning6, At(13628)}, {98, kWarning6, At(13617)}, {99, kWarning6, At(13740)},
                           {1120, kWarning6, At(14555)}, {116, kWarning6, At(15966)}}},
    {"a third hyphen", 2024, {{15966, "AB123-45-78-CDEFG"}}, {{116, kWarning6, At(15966)}}},
  });
  // Eight digits pass and seven do not. The message changes from 124 to 140 in 2016, so the same
  // entry needs both years.
  const std::vector<Sent> lengths = {{15953, "12345678"}, New(15953, "1234567")};
  ExpectFindings(&ChkT1::CheckKw15953, {
    {"2015", 2015, lengths, {{124, kError1, At(15953, 2)}}},
    {"2016", 2016, lengths, {{140, kError1, At(15953, 2)}}},
  });
}

TEST(T1IdNumbers, QuebecNumbersAndCodesAreTestedFromTheirYears) {
  // Each of the last two keywords has two instances that fail differently, so severities can be
  // told apart: in 14734 a number of full length brings a warning and the short "114" an error.
  // The prefix 88 in 14554 is reported in 2004 and accepted from 2018.
  const std::vector<Sent> values = {{13648, "311"}, {13649, "476"}, {14734, "1110000008"}, New(14734, "114"),
                                    {14554, "1110000009"}, New(14554, "8840000002")};
  ExpectFindings(&ChkT1::CheckIdNumbers, {
    {"2002", 2002, values, {}},
    {"2003", 2003, values, {{484, kWarning2, At(13648)}, {485, kWarning2, At(13649)}}},
    {"2004", 2004, values, {{484, kWarning2, At(13648)}, {485, kWarning2, At(13649)}, {486, kWarning6, At(14734)},
                            {486, kError5, At(14734, 2)}, {1144, kError5, At(14554)}, {1145, kWarning6, At(14554, 2)}}},
    {"prefix 88 from 2018", 2018, {{14554, "8840000002"}}, {}},
  });
}

// Names are compared without regard to case, so "LEE" finds "Lee". A repeated name counts within
// one row and one text: "a" and "A" are one text, so instances 1 and 3 are reported, and the "x"
// under "b" is not. A new 12002 starts afresh.
TEST(T1IdNumbers, NamesReferToRowsAndDoNotRepeat) {
  const std::vector<Sent> names = {{12002, "1"}, {13635, "Lee"}, New(12002, "7"), {13635, "Kim"}, {16232, "LEE"}, {16233, "Kim"}};
  ExpectFindings(&ChkT1::CheckNames16232, {
    {"2015", 2015, names, {}},
    {"a row of code 7 does not count", 2016, names, {{643, kWarning2, At(16233)}}},
    {"repeated under one text", 2015, {{12002, "1"}, {14946, "a"}, {14945, "x"}, New(14946, "b"), {14945, "x"}, New(14946, "A"), {14945, "X"}},
     {{264, kError1, At(14945)}, {264, kError1, At(14945, 3)}}},
    {"in two rows", 2024, {{12002, "1"}, {14946, "a"}, {14945, "x"}, New(12002, "1"), {14946, "a"}, {14945, "x"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
