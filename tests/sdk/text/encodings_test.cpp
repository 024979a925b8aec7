/*
 * Checks that both decoders cope with malformed input instead of refusing it.
 */
#include "sdk/text/encodings.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// Line breaks, spaces and foreign bytes are skipped, decoding goes on after padding, and an
// unfinished last group is dropped.
TEST(Encodings, Base64) {
  const struct {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"TWFu", "Man"},
      {"TWE=", "Ma"},
      {"TQ==", "M"},
      {"\n TW\r\nFu\xE9TQ=\n=\n", "ManM"},
      {"TQ==TWFu", "MMan"},
      {"TWFuTW", "Man"},
      {"AP/+", {0, '\xFF', '\xFE'}},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
}

// "%2541" becomes "%41"; a second pass would turn that into "A".
TEST(Encodings, PercentEscapesAreDecodedOnce) {
  EXPECT_EQ(DecodePercentEscapes("A%20B%2541%C9"), "A B%41\xC9");
  EXPECT_EQ(DecodePercentEscapes("A%zzB%4"), "A%B%4");
}

}  // namespace
}  // namespace kvw1z
