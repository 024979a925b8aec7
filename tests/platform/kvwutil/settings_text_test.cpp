/*
 * Checks FindSetting on whole texts: keys match in any case, comments are cut off, and lines
 * without a value are passed over.
 */
#include "platform/kvwutil/settings_text.h"

#include <gtest/gtest.h>

namespace kvw1z {
namespace {

// Values are cut to 99 bytes. A line is read in pieces of 499, so the key=6 behind a comment of
// that length counts as a new line.
TEST(SettingsText, TheFirstLineWithTheKeyAndAValueWins) {
  const struct {
    std::string text;
    std::optional<std::string> value;
  } cases[] = {
      {"  Key  =  two words  ; comment", "two words"},
      {"other=1\r\nkey=2\r\nkey=3\r\n", "2"},
      {"key=\nkey\n=1\nkey = ;4\nkey==5=", "5"},
      {"keyboard=1\nke=1\n;key=1", std::nullopt},
      {"key=" + std::string(200, 'v'), std::string(99, 'v')},
      {";" + std::string(498, '-') + "key=6", "6"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindSetting(c.text, "KEY"), c.value) << c.text;
  EXPECT_EQ(FindSetting("=1", ""), std::nullopt);
}

}  // namespace
}  // namespace kvw1z
