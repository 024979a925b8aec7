#include "sdk/session/config_file.h"

#include <gtest/gtest.h>

#include "support/folder_visit.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

class ConfigFile : public testing::Test {
 protected:
  void Write(std::string_view text) const { folder_.Write("_kvormconfig_.txt", text); }

  const TempFolder folder_;
  const FolderVisit visit_{folder_.Path()};
};

TEST_F(ConfigFile, OnlyTheOnAndOffWordsChangeASwitch) {
  for (const std::string word : {"1", "True", "yes", "vrai", "OUI"}) {
    Write("switch = " + word);
    EXPECT_TRUE(ReadConfigSwitch("switch", false)) << word;
  }
  for (const std::string word : {"0", "false", "NO", "faux", "non"}) {
    Write("switch = " + word);
    EXPECT_FALSE(ReadConfigSwitch("switch", true)) << word;
  }
  Write("switch = on");
  EXPECT_TRUE(ReadConfigSwitch("switch", true));
  EXPECT_FALSE(ReadConfigSwitch("switch", false));
}

TEST_F(ConfigFile, AnEditionGoesByItsSwitchAndElseByTheFirm) {
  const struct {
    const char *text, *editions;
    FirmBlock firm;
  } cases[] = {{"fenwarrow=1", "5"},
               {"quorveltax=1", "12"},
               {"quorveltaxheadoffice=1", "3"},
               {"", "1234", {.name = "Quorvel Tax Inc."}},
               {"quorveltax=no", "34", {.name = "QUORVEL TAX"}},
               {"", "0", {"1001", '1'}},
               {"", "5", {"1002", '1'}},
               {"", "", {"1002", '2', "QUORVEL"}}};
  for (const auto& c : cases) {
    Write(c.text);
    g_FirmBlock = c.firm;
    std::string editions;
    for (int edition = -1; edition <= 6; ++edition)
      if (IsFirmEdition(edition)) editions += std::to_string(edition);
    EXPECT_EQ(editions, c.editions);
  }
  g_FirmBlock = {};
}

TEST_F(ConfigFile, AFileThatWasMissingIsNotLookedForAgain) {
  EXPECT_EQ(ReadConfigValue("key"), std::nullopt);
  Write("key=value");
  EXPECT_EQ(ReadConfigValue("key"), std::nullopt);
  ForgetMissingConfigFile();
  EXPECT_EQ(ReadConfigValue("key"), "value");
}

}  // namespace
}  // namespace kvw1z
