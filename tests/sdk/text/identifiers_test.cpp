/*
 * Checks the form and check digit of identification numbers, and the further rules on prefix and
 * third digit that depend on keyword, return type and year.
 */
#include "sdk/text/identifiers.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

using enum IdCheck;

// Every second digit is doubled and its digits added: 130692544 gives 1+6+0+3+9+4+5+8+4 = 40, a
// multiple of 10. Ending in 5 it gives 41.
TEST(Identifiers, Sin) {
  for (const char* text : {"130692544", "130-692-544", "130 692 544 "}) {
    EXPECT_EQ(CheckSin(text), kValid) << text;
    EXPECT_EQ(SinTextToNumber(text), 130692544) << text;
  }
  EXPECT_EQ(CheckSin("130692545"), kWrongCheckDigit);
  for (const char* text : {"13069254A", "13069254", "1306925440", ""})
    EXPECT_EQ(CheckSin(text), kWrongForm) << text;
}

// The separators are stricter than for a SIN: a leading space and a hyphen after the fourth digit
// pass, but neither 3-3-3 groups nor a trailing space.
TEST(Identifiers, Mod10NumbersHaveNineOrTenDigits) {
  EXPECT_EQ(CheckMod10Number(" 1306-92544"), kValid);
  EXPECT_EQ(CheckMod10Number("1234567897"), kValid);
  EXPECT_EQ(CheckMod10Number("1234567890"), kWrongCheckDigit);
  for (const char* text : {"130-692-544", "12345674", "130692544 "})
    EXPECT_EQ(CheckMod10Number(text), kWrongForm) << text;
}

// For 12345674 the sum is 2+2+6+4+1+6+5 = 26, and the last digit brings it to 30. That digit is
// added as it stands even at an even offset: 126 gives 2+2+6 = 10.
TEST(Identifiers, ACheckDigitAtAnyLengthDoublesTheEvenOffsets) {
  for (const char* text : {"12345674", "126", "9A126", "A125", "AB0"})
    EXPECT_TRUE(HasValidMod10CheckDigit(text)) << text;
  for (const char* text : {"12345675", "125", "18", "12A", ""})
    EXPECT_FALSE(HasValidMod10CheckDigit(text)) << text;
}

// Rows that differ only in the year mark where a rule changes: in keyword 20031 of a T2, prefix 22
// ends after 2016 and 88 begins in 2018.
TEST(Identifiers, QuebecEnterpriseNumbers) {
  const struct {
    const char* text;
    int kw;
    ReturnType type;
    int year;
    IdCheck result;
  } cases[] = {
      {"2212345674", 0, RT_T3, 2024, kValid},
      {"221234567", 0, RT_T3, 2024, kWrongForm},
      {"4412345675", 0, RT_T3, 2024, kWrongCheckDigit},
      {"4412345674", 20031, RT_T2, 2024, kWrongPrefix},
      {"2212345674", 20031, RT_T2, 2016, kValid},
      {"2212345674", 20031, RT_T2, 2017, kWrongPrefix},
      {"8812345674", 20031, RT_T2, 2017, kWrongPrefix},
      {"8812345674", 20031, RT_T2, 2018, kValid},
      {"8812345674", 20031, RT_T5013, 2018, kWrongPrefix},
      {"8812345674", 14554, RT_T1, 2017, kWrongPrefix},
      {"8812345674", 14554, RT_T1, 2018, kValid},
      {"1112345674", 20031, RT_T2, 2016, kValid},
      {"1112345674", 20031, RT_T2, 2017, kWrongThirdDigit},
      {"1142345678", 20031, RT_T2, 2017, kValid},
      {"2212345674", 14734, RT_T1, 2004, kWrongThirdDigit},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckQuebecEntNumber(c.text, c.kw, c.type, c.year), c.result)
        << c.text << " in " << c.kw << ", " << c.year;
}

}  // namespace
}  // namespace kvw1z
