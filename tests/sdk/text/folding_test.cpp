/*
 * Checks the folding of single characters and the name comparison that has to see through case,
 * accents and punctuation.
 */
#include "sdk/text/folding.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// One table serves OEM and Windows codes alike: 130 is an OEM é, 232 a Windows è, and both give
// 'E'. Codes above 127 turn negative where char is signed and must still fold.
TEST(Folding, BothCodePagesFoldToPlainUpperCase) {
  const struct {
    std::initializer_list<int> codes;
    char folded;
  } cases[] = {
      {{'a', 'A', 131, 134, 142, 143, 160, 192, 196, 224, 229}, 'A'},
      {{128, 135, 199, 231}, 'C'},
      {{130, 136, 138, 144, 200, 203, 232, 235}, 'E'},
      {{139, 141, 161, 204, 207, 236, 239}, 'I'},
      {{164, 165}, 'N'},
      {{147, 149, 153, 162, 210, 214, 242, 246}, 'O'},
      {{129, 150, 151, 154, 163, 217, 220, 249, 252}, 'U'},
      {{152}, 'Y'},
      {{169, 170, 179, 191, 198}, '|'},
      {{174, 175}, '"'},
      {{'+', 197, 215, 216}, '+'},
      {{208}, '-'},
      {{209}, '='},
      {{145, 146, 155, 159, 166, 168, 171, 173, 176, 178, 221, 223, 230, 240, 241, 247, 248, 253,
        255},
       ' '},
  };
  for (const auto& c : cases)
    for (const int code : c.codes)
      EXPECT_EQ(FoldOemUpper(static_cast<char>(code)), c.folded) << code;
}

// Punctuation inside a name is passed over, but what is left once the other name has ended counts:
// "U.S.A." is greater than "USA", while "UK." and "UK )" both have a rest and are equal.
TEST(Folding, NamesCompareWithoutCaseAccentsAndPunctuation) {
  EXPECT_TRUE(std::is_eq(CompareNames("\xC9tats Unis", "ETATS-UNIS")));
  EXPECT_TRUE(std::is_eq(CompareNames("u.s., a", "USA")));
  EXPECT_TRUE(std::is_eq(CompareNames("UK.", "UK )")));
  EXPECT_TRUE(std::is_lt(CompareNames("ABC", "ABD")));
  EXPECT_TRUE(std::is_lt(CompareNames("", "A")));
  EXPECT_TRUE(std::is_gt(CompareNames("ABC", "AB")));
  EXPECT_TRUE(std::is_gt(CompareNames("U.S.A.", "USA")));
}

}  // namespace
}  // namespace kvw1z
