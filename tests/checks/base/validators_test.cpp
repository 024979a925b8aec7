/*
 * Calls the validators directly with sound and unsound texts, without a session or a store. Some
 * rules depend on the global tax year, so the tests of those rules set g_TaxYear before the call.
 * Failures print the text that was tried, since many cases share one expectation.
 */
#include "checks/base/validators.h"

#include <gtest/gtest.h>

#include "sdk/session/session.h"

namespace kvw1z {
namespace {

TEST(Validators, BusinessNumbers) {
  g_TaxYear = 2006;
  // The Luhn sum of 123456782 is 40, a multiple of ten; with a final 3 it is 41. 046454286 sums to
  // 50 and is refused all the same; it begins with 0. Four blanks may follow the number, five may
  // not.
  for (const char* text : {"123456782RC0001", "123456782SL9999    "})
    EXPECT_TRUE(IsValidBusinessNumber(text, kAnyProgram, kRefuseNrPe)) << text;
  for (const char* text :
       {"123456783RC0001", "046454286RC0001", "123456782XX0001", "123456782rc0001",
        "123456782RC001", "123456782", "123456782RC0001     ", "NR", ""})
    EXPECT_FALSE(IsValidBusinessNumber(text, kAnyProgram, kRefuseNrPe)) << text;
  EXPECT_TRUE(IsValidBusinessNumber("123456782RP0001", "RP", kRefuseNrPe));
  EXPECT_FALSE(IsValidBusinessNumber("123456782RC0001", "RP", kRefuseNrPe));
  EXPECT_TRUE(IsValidBusinessNumber("PE", "RP", kAllowNrPe));
  // NR passes in 2005 even with kRefuseNrPe, which refuses it in the 2006 cases above.
  g_TaxYear = 2005;
  EXPECT_TRUE(IsValidBusinessNumber("NR", kAnyProgram, kRefuseNrPe));
}

TEST(Validators, TenDigitsWithAModulus11CheckDigit) {
  // What follows the ten digits may be a blank and more text, but not an eleventh digit, and
  // nothing may stand before them.
  for (const char* text : {"1234567892", "1234567892 x", "0000000001", "3000000000"})
    EXPECT_TRUE(IsValidCheckDigit10(text)) << text;
  for (const char* text : {"1234567893", "12345678920", "123456789", " 1234567892", ""})
    EXPECT_FALSE(IsValidCheckDigit10(text)) << text;
}

TEST(Validators, ProgramAccounts) {
  EXPECT_TRUE(IsValidProgramAccount10("1234567892 IC 0007", "IC"));
  // Stricter than the check digit alone: 0000000001 passes there and fails here, the separators
  // must be single blanks, and nothing may trail the number.
  for (const char* text :
       {"1234567893 IC 0001", "0000000001 IC 0001", "1234567892 SP 0001", "1234567892IC0001",
        "1234567892-IC-0001", "1234567892 IC 001", "1234567892 IC 0001  ", ""})
    EXPECT_FALSE(IsValidProgramAccount10(text, "IC")) << text;
}

TEST(Validators, AccountPicturesChangeWithTheYears) {
  const struct {
    int type;
    int year;
    const char* value;
    int kw;
    // A case that leaves this out gets an empty optional, meaning that no picture is expected.
    std::optional<std::string> picture;
  } cases[] = {
      {1, 2005, "b1", 26745, "B999999"},
      {1, 2007, "", 26745, "A999999"},
      {1, 2015, "b1", 26746, "B123456|999999999"},
      {1, 2016, "c1", 26746, "A123456"},
      {2, 2016, "1", 26745},
      {4, 2008, "1", 26745},
      {4, 2009, "1", 26745, "1234567AA|123456789"},
      {6, 2002, "1", 26745, "A12345"},
      {6, 2016, "1", 26745, "999999|999999999"},
      {6, 2016, "1", 26747, "999999"},
      {8, 2024, "A1", 26745},
      {8, 2024, "A-1", 26745, "123456789|AAAAAAAAA"},
      {10, 2012, "1", 26745, "123"},
      {10, 2013, "1", 26745, "123|1234|12345"},
  };
  // The value can shape the picture as well as the year: for type 1, b1 yields a leading B, and an
  // empty value or c1 a leading A.
  for (const auto& c : cases) {
    g_TaxYear = c.year;
    EXPECT_EQ(AccountNumberTemplate(c.type, c.value, c.kw), c.picture) << c.type << ", " << c.year;
  }
}

TEST(Validators, SetupIdentifiers) {
  const struct {
    bool (*isValid)(std::string_view);
    const char* valid;
    std::initializer_list<const char*> invalid;
  } cases[] = {
      {IsValidSetupId10Mod11, "1234567892", {"1234567893", "1234567892 ", "123456789"}},
      {IsValidSetupId7, "A123401", {"A123400", "1234567", "A12341"}},
      {IsValidSetupId10Prefixed, "8812345674", {"8812345675", "4412345674", "8"}},
  };
  for (const auto& c : cases) {
    // An empty setting is valid for all three, unlike an empty number in the tests above.
    EXPECT_TRUE(c.isValid(""));
    EXPECT_TRUE(c.isValid(c.valid)) << c.valid;
    for (const char* setting : c.invalid) EXPECT_FALSE(c.isValid(setting)) << setting;
  }
}

}  // namespace
}  // namespace kvw1z
