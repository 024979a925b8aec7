/*
 * Tests how ChkT2 judges the written form of identification numbers and codes: length, letters,
 * prefix and the year in which a form or code is accepted. Most cases go through CheckIdFormats,
 * which also rewrites some numbers in upper case, so one test reads the stored values back after
 * the check has run. Where a number's form depends on a code in its row, that code is sent first.
 */
#include <gtest/gtest.h>

#include "checks/t2/chk_t2.h"
#include "keywords/store/queries.h"
#include "sdk/session/session.h"
#include "support/check_fixture.h"

namespace kvw1z {
namespace {

// clang-format off
TEST(T2IdForms, SinsPostalCodesAndTrustNumbers) {
  // 046454286 fails for its leading zero and not for its check digit: its Luhn sum is
  // 0+8+6+8+5+8+2+7+6 = 50. Nine zeros would pass that sum as well. Postal codes are accepted in
  // lower case and without the space. A mark removes the warning at 28706, but the notice at 28159
  // stays.
  ExpectFindings(&ChkT2::CheckIdFormats, {
    {"valid", 2024, {{20530, "1"}, {20590, "130692544"}, {20170, "1"}, {20220, "k1a0b1"}, {28706, "na"}}, {}},
    {"a leading zero", 2024, {{20530, "1"}, {20590, "046454286"}}, {{722, kNotice3, At(20590)}}},
    {"all zeros", 2024, {{20530, "1"}, {20590, "000000000"}}, {{722, kNotice3, At(20590)}}},
    {"postal code", 2024, {{20170, "1"}, {20220, "K1A 0B"}}, {{208, kError1, At(20220)}}},
    {"a mark waives only the warning", 2024,
     {{28181, "1"}, {28159, "T1"}, {28706, "T1"}, {28750, "T1"}, Marked(At(28159)), Marked(At(28706))},
     {{489, kNotice3, At(28159)}, {489, kWarning6, At(28750)}}},
  });
  // "nA" and "t12345678" pass, so case does not matter; index 3 shows that the entries after the
  // first are checked too.
  ExpectFindings(&ChkT2::CheckNumber28955, {
    {"the third", 2024, {{28955, "nA"}, New(28955, "t12345678"), New(28955, "123")}, {{489, kNotice3, At(28955, 3)}}},
  });
}

TEST(T2IdForms, NumbersInCompanions) {
  // The number is the companion, the part after the blank. 27357 wants letters after the seven
  // digits; with code 3, 27408 wants MB in either case, so "MA" gives 1140 at the second entry.
  // With code 4 neither 27408 nor 28627 is checked, and a companion of "1" passes.
  ExpectFindings(&ChkT2::CheckIdFormats, {
    {"27357", 2024, {{27357, "5 1234567ab"}, New(27357, "5 1234567")}, {{1130, kNotice3, At(27357, 2)}}},
    {"27408 needs MB", 2024, {{21609, "3"}, {27408, "5 1234567mb"}, New(27408, "5 1234567MA")},
     {{1140, kNotice3, At(27408, 1, 2)}}},
    {"code 4", 2024, {{21609, "4"}, {27408, "5 1"}, {27778, "1"}, {28627, "5 1"}}, {}},
    {"28627", 2024, {{21609, "5"}, {27778, "1"}, {28627, "5 1234567MA"}}, {{1169, kNotice3, At(28627)}}},
  });
}

TEST(T2IdForms, NumbersThatFitAreStoredInUpperCase) {
  ExpectFindingsOf<ChkT2>([](ChkT2& chk) {
    // The check must run before the expectations below, since it is what changes the stored
    // values.
    chk.CheckIdFormats();
    EXPECT_EQ(Values(27357)[0].companion, "1234567AB");
    // The trailing blank keeps this value as it was, in lower case, and it is not reported either.
    EXPECT_EQ(Values(27357)[1].companion, "1234567ab ");
    EXPECT_EQ(Values(26585)[0].value, "1234567890TQ0001");
    // A number with the wrong letters is reported and left untouched, so the filer finds it as
    // entered. The third 26585, ten digits without letters, is valid.
    EXPECT_EQ(Values(26585)[1].value, "1234567890ab0001");
  }, {
    {"unless the length would change, or the letters are wrong", 2021,
     {{27357, "5 1234567ab"}, Stored(At(27357, 2), "5", "1234567ab "), {26070, "1"}, {26585, "1234567890tq0001"},
      New(26585, "1234567890ab0001"), New(26585, "1234567890")},
     {{18, kWarning2, At(26585, 1, 2), "1234567890 or 1234567890TQ1234"}}},
  });
}

TEST(T2IdForms, TheLinkingCodeDecidesTheFormOf28559) {
  // 9011234567 is wrong in 2017, when 28559 must begin with 900, and right in 2018, when 90 is
  // enough. "A1" is reported under code 40 but not under 41, so the form follows the 26925 of the
  // same row.
  ExpectFindings(&ChkT2::CheckIdFormats, {
    {"too early", 2015, {{26925, "7"}, {28559, "1"}}, {}},
    {"900 up to 2017", 2017, {{26925, "7"}, {28559, "9001234567"}, New(28559, "9011234567")},
     {{235, kWarning6, At(28559, 1, 2)}}},
    {"90 from 2018", 2018, {{26925, "7"}, {28559, "9011234567"}, New(28559, "9111234567")},
     {{238, kWarning6, At(28559, 1, 2)}}},
    {"40 but not 41", 2024, {{26925, "40"}, {28559, "A1"}, New(26925, "41"), {28559, "A1"}},
     {{234, kWarning6, At(28559)}}},
  });
}

TEST(T2IdForms, LengthsAndWithdrawnCodesGoByTheYear) {
  // The same entries serve both years, so the difference between the two lists comes from the year
  // alone. The companion of 28911 has 20 digits and that of 28912 has 21, one on either side of
  // the limit.
  const std::vector<Sent> values = {
      {28383, "12345678"}, {"21608(5)", "1"}, {"27483(5)", "1"}, {"28825(5)", "1"}, {20760, "13"}, {"20790(17)", "1"},
      {28911, "5 12345678901234567890"}, {28912, "5 123456789012345678901"}, {22921, "12345678901"},
      {"28407(7)", "1"}, {27130, "7"}};
  // 2023 adds the codes 20760, 20790, 28407 and 27130 and the lengths of 28912 and 22921 to what
  // 2018 reports. An eight-digit 28383 is reported in both.
  ExpectFindings(&ChkT2::CheckIdFormats, {
    {"2018", 2018, values,
     {{1114, kError5, At(28825)}, {81, kNotice7, At(28383)}, {1114, kNotice7, At(21608)}, {1114, kNotice7, At(27483)}}},
    {"2023", 2023, values,
     {{1114, kError5, At(28825)}, {1114, kError5, At(20760)}, {1114, kError5, At(20790)}, {1114, kError5, At(28407)},
      {1114, kError5, At(27130)}, {81, kNotice7, At(28383)}, {1114, kNotice7, At(21608)}, {1114, kNotice7, At(27483)},
      {265, kNotice3, At(28912)}, {266, kWarning2, At(22921)}}},
  });
}

TEST(T2IdForms, AccountsOf25282) {
  // 29074 needs the letters RP and 26079 a number that begins with NR, in either case. When both
  // are missing there is one finding, at 26079, whose text names the other. The joining word
  // follows g_Language, which the French case sets through its last member.
  ExpectFindings(&ChkT2::CheckIdFormats, {
    {"valid", 2024, {{25282, "1"}, {29074, "123456789rp0001"}, {26079, "nrx123456"}}, {}},
    {"other letters", 2024, {{25282, "1"}, {29074, "123456789RC0001"}, {26079, "NXA123456"}},
     {{18, kError1, At(29074), "123456789RP1234"}, {18, kError1, At(26079), "NRA123456"}}},
    {"neither", 2024, {{25282, "1"}}, {{851, kError5, At(26079), " or KW29074"}}},
    {"in French", 2024, {{25282, "1"}}, {{851, kError5, At(26079), " ou KW29074"}}, [] { g_Language = LanguageCode::kFrench; }},
    {"not before 2024", 2023, {{25282, "1"}}, {}},
  });
}
// clang-format on

}  // namespace
}  // namespace kvw1z
