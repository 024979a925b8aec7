/*
 * Checks the matching of texts against pictures, both the kind that rewrites a text and the
 * stricter kind that compares position by position.
 */
#include "sdk/text/pictures.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// Separators are dropped or inserted as the picture has them, and of alternatives split by '|' the
// first that fits wins: "1234" becomes "12-34". Rows without a third value expect std::nullopt.
TEST(Pictures, ATextThatFitsIsRewrittenInThePicturesForm) {
  const struct {
    const char* text;
    const char* picture;
    std::optional<std::string> rewritten;
  } cases[] = {
      {"a1b2c3", "A1A 1A1", "A1B 2C3"},
      {"A1B-2C3  ", "A1A 1A1", "A1B 2C3"},
      {"123 456 789", "123-456-789", "123-456-789"},
      {"6135551234", "(555) 555-5555", "(613) 555-1234"},
      {"\xE9-", "???", "E-"},
      {"1234", "123|12-34|1234", "12-34"},
      {"A1B2C", "A1A 1A1"},
      {"A1B2C3D", "A1A 1A1"},
      {" 123", "123"},
      {"123", "123-"},
      {"123456", "123|1234|12345"},
      {"", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyPictureMask(c.text, c.picture), c.rewritten) << c.text;
}

TEST(Pictures, APictureEndsAfter78Characters) {
  const std::string picture(79, '9');
  EXPECT_TRUE(FitsPicture(picture.substr(1), picture));
  EXPECT_FALSE(FitsPicture(picture, picture));
}

// A '-' in the picture also takes '/' or a space, but no letter; the length must match exactly.
TEST(Pictures, ByPositionsNothingIsInsertedOrCut) {
  EXPECT_TRUE(FitsPictureByPositions("1/abc 2345-6", "9-XXX-9999-9"));
  for (const char* text :
       {"1abc23456", "1-abc-2345-6 ", "1-abc-2345", "1-ab1-2345-6", "1xabc-2345-6"})
    EXPECT_FALSE(FitsPictureByPositions(text, "9-XXX-9999-9")) << text;
}

}  // namespace
}  // namespace kvw1z
