#include <gmock/gmock.h>

#include <filesystem>

#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "platform/kvwflat/kv_db.h"
#include "sdk/exports/frame.h"
#include "sdk/exports/start_up.h"
#include "sdk/session/messages.h"
#include "support/test_session.h"
#include "sysfiles/compiler.h"

namespace kvw1z {
namespace {

using sysfiles::PackSysFile;
using testing::HasSubstr;

constexpr char kKeywordFile[] = "KV1W1_24.KVE";
constexpr char kMessageFile[] = "KVW2.KVE";

constexpr char kDictionary[] = R"(
  group
    10 code list=1 jurisdictions=2
    11 links=L for-codes=1
  end
  group linked L
    20
  end
  list 1
    1 "One"
  end)";

sysfiles::Sections KeywordSections() {
  return sysfiles::CompiledDictionary(RT_T1, {{"fixture", kDictionary}}).SectionsFor(2024);
}

int Init(const std::string& dataFolder, int returnType, int taxYear) {
  const KVW1Z_Init_t init{dataFolder.c_str(), returnType, taxYear};
  return KVW1Z_init(&init);
}

TEST(Session, OpensOnTheShippedFilesForEveryReturnTypeAndYear) {
  const FolderVisit visit(KVW1Z_SYSFILES_DIR);
  const TempFolder data;
  for (int type = 1; type <= 4; ++type) {
    for (int year = 1994; year <= 2026; ++year) {
      ASSERT_EQ(GetProgramYear(year, type), year);
      ASSERT_EQ(Init(data.Path(), type, year), 1);
      ASSERT_TRUE(IsSessionOpen() && g_pCKvDb && IsCurrentKw(FindKeywordIndex(102))) << year;
    }
  }
  KVW1Z_Close();
}

TEST(Session, TakesItsValuesAtEveryInitialisation) {
  const TestSession session(RT_T1, 2024);
  const struct {
    const char* folder;
    const char* kept;
    int year;
    int version;
  } cases[] = {{"Data\\", "Data", 2009, 2330},
               {"Data\\\\", "Data\\", 2008, 2230},
               {"", "", 2010, 2430},
               {"Data", "Data", 2024, 4024}};
  for (const auto& c : cases) {
    EXPECT_EQ(Init(c.folder, 0, c.year), 1);
    EXPECT_EQ(g_DataFolder, c.kept);
    EXPECT_EQ(g_ReturnType, RT_T1);
    EXPECT_EQ(g_ProgramVersion, c.version);
  }
}

TEST(Session, ARefusedInitialisationClosesTheSessionUnlessItIsBusy) {
  TestSession session(RT_T1, 2024);
  g_SdkBusy = true;
  EXPECT_EQ(Init("other", 2, 2020), KVW1Z_E_BUSY);
  g_SdkBusy = false;
  EXPECT_TRUE(IsSessionOpen());

  const std::string tooLong(256, 'x');
  const KVW1Z_Init_t bad[] = {{nullptr, 1, 2024}, {tooLong.c_str(), 1, 2024}, {"other", 2, 0}};
  for (const KVW1Z_Init_t* init : {decltype(+bad){}, &bad[0], &bad[1], &bad[2]}) {
    session.Reopen(2024);
    EXPECT_EQ(KVW1Z_init(init), 0);
    EXPECT_FALSE(g_SessionOpen || g_SdkBusy);
  }
  EXPECT_EQ(g_DataFolder, "other");
  EXPECT_EQ(g_ReturnType, RT_T2);
  EXPECT_EQ(g_pCKvDb, nullptr);
}

TEST(Session, ClosingFreesTheTablesAndKeepsTheValuesAndTheDatabase) {
  const TestSession session(RT_T1, 2024);
  EXPECT_EQ(KVW1Z_Close(), 0);
  EXPECT_FALSE(IsSessionOpen());
  EXPECT_EQ(FindKeywordIndex(102), -1);
  EXPECT_EQ(GetMessageText(851), "");
  EXPECT_EQ(g_TaxYear, 2024);
  EXPECT_NE(g_pCKvDb, nullptr);
}

TEST(Session, TheProgramYearIsALaterOneBeforeAnEarlierOne) {
  const TempFolder folder;
  const FolderVisit visit(folder.Path());
  for (const char* name : {"KV1W1_19.KVE", "KV1W1_30.KVE", "KV2W1_24.KVE"}) folder.Write(name, "");
  for (const int year : {2024, INT_MAX, INT_MIN}) EXPECT_EQ(GetProgramYear(year, 1), 0);
  folder.Write("KV1W1_20.KVE", "");
  EXPECT_EQ(GetProgramYear(2024, 1), 2020);
  folder.Write("KV1W1_29.KVE", "");
  EXPECT_EQ(GetProgramYear(2024, 1), 2029);
}

TEST(Session, FallsBackOnAKeywordFileWithoutAYear) {
  const struct {
    ReturnType type;
    const char* name;
    bool opens;
  } cases[] = {{RT_T1, "KV1W1_00.KVE", true},
               {RT_T2, "KV2W1.KVE", true},
               {RT_T5013, "KV4W1.KVE", true},
               {RT_T3, "KV3W1.KVE", false}};
  for (const auto& c : cases) {
    const TestSession session(c.type, 2024);
    std::filesystem::rename(KeywordFileName(c.type, 2024, 'E'), c.name);
    EXPECT_EQ(InitSession(), c.opens) << c.name;
  }
}

TEST(Session, AFailedStartUpIsLoggedAndLeavesTheDatabaseOpen) {
  const struct {
    const char* file;
    std::optional<SysFileSection> lost;  // the whole file when none
    const char* logged;
  } cases[] = {
      {kKeywordFile, {}, "41: cannot open the keyword file KV1W1_24.KVE"},
      {kKeywordFile, kSectionKeywords, "42: cannot load the dictionary of KV1W1_24.KVE"},
      {kKeywordFile, kSectionCodeEntries, "44: cannot load the code lists of KV1W1_24.KVE"},
      {kMessageFile, {}, "43: cannot open the message file KVW2.KVE"},
      {kMessageFile, kSectionMessages, "47: cannot read the message texts of KVW2.KVE"},
  };
  for (const auto& c : cases) {
    const TestSession session(RT_T1, 2024);
    sysfiles::Sections sections = KeywordSections();
    if (c.lost) sections.erase(*c.lost);
    session.CurrentFolder().Write(c.file, c.lost ? PackSysFile(sections) : "");
    EXPECT_EQ(Init(session.DataFolder().Path(), 1, 2024), 1);
    EXPECT_FALSE(IsSessionOpen());
    EXPECT_EQ(KwCount(), 0);
    EXPECT_NE(g_pCKvDb, nullptr);
    EXPECT_THAT(session.DataFolder().Read("Log/KV#EVENT.TXT"), HasSubstr(c.logged));
  }
}

TEST(Session, NoCutOrChangedKeywordFileStarts) {
  const TestSession session(RT_T1, 2024, kDictionary);
  const auto starts = [&](const std::string& bytes) {
    session.CurrentFolder().Write(kKeywordFile, bytes);
    return InitSession();
  };
  const std::string file = PackSysFile(KeywordSections());
  ASSERT_TRUE(starts(file));
  for (size_t at = 0; at < file.size(); ++at) {
    EXPECT_FALSE(starts(file.substr(0, at))) << at;
    EXPECT_FALSE(starts(std::string(file).replace(at, 1, 1, ~file[at]))) << at;
  }
}

// Here the checksum is right, so it is the readers of the sections that must stand firm.
TEST(Session, NoCutSectionStartsAndNoChangedOneLeadsOutsideTheTables) {
  const TestSession session(RT_T1, 2024, kDictionary);
  const sysfiles::Sections sound = KeywordSections();
  const auto startsWith = [&](SysFileSection number, const std::string& bytes) {
    sysfiles::Sections sections = sound;
    sections[number] = bytes;
    session.CurrentFolder().Write(kKeywordFile, PackSysFile(sections));
    return InitSession();
  };
  for (const auto& [number, bytes] : sound) {
    for (size_t at = 0; at < bytes.size(); ++at) {
      EXPECT_FALSE(startsWith(number, bytes.substr(0, at))) << number << " " << at;
      if (!startsWith(number, std::string(bytes).replace(at, 1, 1, ~bytes[at]))) continue;
      EXPECT_LE(FormatCodedValue(10, 1, false).text.size(), 75U);
      for (int i = 0; i < KwCount(); ++i) {
        EXPECT_LT(GetGroupRange(i).last, KwCount());
        EXPECT_LT(LinkOf(i) ? LinkOf(i)->linkedFirstIndex : 0, KwCount());
      }
    }
  }
}

TEST(Session, MessagesComeFromTheMessageFile) {
  TestSession session(RT_T1, 2024);
  const std::string longest(80, 'x');
  session.CurrentFolder().Write(
      kMessageFile, PackSysFile(sysfiles::CompileMessages({"m", "1 Née # 1\n3 " + longest})));
  session.Reopen(2024);
  EXPECT_EQ(GetMessageText(1),
            "N\xE9"
            "e # 1");
  EXPECT_EQ(GetMessageText(3), longest);
  for (const int msgNo : {-1, 0, 2, 4, 63001}) EXPECT_EQ(GetMessageText(msgNo), "") << msgNo;
}

}  // namespace
}  // namespace kvw1z
