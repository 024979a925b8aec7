/*
 * Checks which groupings of a phone number are accepted and how long its extension may be.
 */
#include "sdk/text/telephone.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// A remark after the number is ignored, but an extension followed by a space refuses the whole
// text.
TEST(Telephone, TenDigitsInTheirUsualGroupsAndAnExtension) {
  for (const char* text : {"613-555-1234", "1-613-555-1234", "+16135551234", "613 5551234 (home)"})
    EXPECT_EQ(SplitPhoneNumber(text, RT_T1, 2024), (PhoneNumber{"613", "5551234", ""})) << text;
  EXPECT_EQ(SplitPhoneNumber("(613) 555-1234 x 789", RT_T1, 2024),
            (PhoneNumber{"613", "5551234", "789"}));
  for (const char* text :
       {"555-1234", "555-1234 x 789", "613555-1234", "613-55-51234", "613-555-1234 x 7 ", ""})
    EXPECT_EQ(SplitPhoneNumber(text, RT_T1, 2024), std::nullopt) << text;
}

// The limit is 7 digits for a T1 from 2019 and 5 otherwise, tested on both sides.
TEST(Telephone, OnlyAT1From2019HasLongExtensions) {
  EXPECT_TRUE(SplitPhoneNumber("6135551234 x1234567", RT_T1, 2019));
  EXPECT_FALSE(SplitPhoneNumber("6135551234 x12345678", RT_T1, 2019));
  EXPECT_TRUE(SplitPhoneNumber("6135551234 x12345", RT_T1, 2018));
  EXPECT_FALSE(SplitPhoneNumber("6135551234 x123456", RT_T1, 2018));
  EXPECT_FALSE(SplitPhoneNumber("6135551234 x123456", RT_T3, 2019));
}

}  // namespace
}  // namespace kvw1z
