#include <gtest/gtest.h>

#include <string>

#include "kvw1z/kvw1z.h"

namespace {

using Conversion = bool (*)(const char*, char*, unsigned);

struct Case {
  const char* input;
  unsigned size;
  bool result;
  std::string output;  // NULs fill the rest of the size
};

void ExpectCases(Conversion convert, std::initializer_list<Case> cases) {
  for (Case c : cases) {
    SCOPED_TRACE(c.input != nullptr ? c.input : "null");
    std::string buffer(c.size + 1, '#');
    EXPECT_EQ(convert(c.input, buffer.data(), c.size), c.result);
    c.output.resize(c.size);
    EXPECT_EQ(buffer, c.output + '#');
    EXPECT_FALSE(convert(c.input, nullptr, c.size));
  }
}

TEST(Conversions, DecimalToBase32) {
  ExpectCases(Base10ToBase32, {{"0", 8, true, "0"},
                               {"", 8, true, "0"},
                               {"31", 8, true, "Z"},
                               {"0000000000032", 8, true, "10"},
                               {"1000", 3, true, "Z8"},
                               {"2147483647", 8, true, "1ZZZZZZ"},
                               {"2147483648", 8, false},
                               {"18446744073709551617", 8, false},
                               {"1000", 2, false},
                               {"0", 0, false},
                               {"12A4", 8, false},
                               {"-1", 8, false},
                               {nullptr, 8, false}});
}

TEST(Conversions, Base32ToDecimal) {
  ExpectCases(Base32ToBase10, {{"Z8", 5, true, "1000"},
                               {"Z8 and more", 8, true, "1000"},
                               {"", 8, true, "0"},
                               {"1ZZZZZZ", 12, true, "2147483647"},
                               {"2000000", 12, false},
                               {"Z8", 4, false},
                               {"12A4", 8, false},
                               {"z8", 8, false},
                               {nullptr, 8, false}});
}

TEST(Conversions, AShortIdThatIsNoNumberComesBackUnchanged) {
  ExpectCases(UserId_6digit_to_4char, {{"999999", 5, true, "YHJZ"},
                                       {"ADM", 8, false, "ADM"},
                                       {"ADM", 4, false},
                                       {"ADMIN", 8, false},
                                       {nullptr, 8, false}});
}

TEST(Conversions, ReservedIdsPassThrough) {
  ExpectCases(UserId_4char_to_6digit, {{"Z8", 8, true, "1000"},
                                       {"tech", 5, true, "tech"},
                                       {"FTS", 8, true, "FTS"},
                                       {"*Z8", 8, true, "*Z8"},
                                       {" Z8", 8, true, " Z8"},
                                       {"", 8, true, ""},
                                       {"TECH", 4, false},
                                       {"ADMI", 8, false},
                                       {nullptr, 3, false, "###"}});
}

TEST(Conversions, WorkInPlace) {
  char text[8] = "1000";
  EXPECT_FALSE(Base10ToBase32(text, text, 2));
  EXPECT_STREQ(text, "1000");
  EXPECT_TRUE(UserId_6digit_to_4char(text, text, sizeof text));
  EXPECT_STREQ(text, "Z8");
  EXPECT_TRUE(UserId_4char_to_6digit(text, text, sizeof text));
  EXPECT_STREQ(text, "1000");

  char reserved[8] = "ADM";
  EXPECT_FALSE(UserId_6digit_to_4char(reserved, reserved, sizeof reserved));
  EXPECT_TRUE(UserId_4char_to_6digit(reserved, reserved, sizeof reserved));
  EXPECT_STREQ(reserved, "ADM");
}

}  // namespace
