#include "sdk/session/event_log.h"

#include <gmock/gmock.h>

#include "sdk/session/aux_file.h"
#include "sdk/session/session.h"
#include "support/folder_visit.h"
#include "support/temp_folder.h"

namespace kvw1z {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

class EventLog : public testing::Test {
 protected:
  EventLog() {
    folder_.Write("data/exists", "");
    g_DataFolder = "data";
    g_ReturnType = RT_T5013;
    g_TaxYear = 2024;
  }
  std::string Logged() const { return folder_.Read("data/Log/KV#EVENT.TXT"); }

  const TempFolder folder_;
  const FolderVisit visit_{folder_.Path()};
};

TEST_F(EventLog, LinesAreAppendedToBothLogs) {
  folder_.Write("log/KV#EVENT.TXT", "");
  WriteEventLog("100%s");
  WriteEventLog("~X=own field");

  const std::string start =
      "~D=[0-9]{2}/[01][0-9]/[0-3][0-9]-[0-2][0-9]:[0-5][0-9]"
      " ~U=     ~Y=2024 ~V=0    ~T=4 ~C=0       ~F=data ";
  EXPECT_THAT(Logged(), MatchesRegex(start + "~M=100%s\r\n" + start + "~X=own field\r\n"));
  EXPECT_EQ(folder_.Read("log/KV#EVENT.TXT"), Logged());
}

TEST_F(EventLog, ALongMessageIsCut) {
  WriteEventLog(std::string(600, 'm'));
  EXPECT_EQ(Logged().size(), 503);
  EXPECT_THAT(Logged(), EndsWith("m\r\n"));
}

TEST_F(EventLog, NoFolderIsMadeOutsideAnExistingDataFolder) {
  g_DataFolder = "mistyped";
  WriteEventLog("lost");
  EXPECT_FALSE(folder_.Has("mistyped"));
  EXPECT_FALSE(folder_.Has("log"));
}

TEST_F(EventLog, AReadOfTheAuxiliaryFileFailsAndIsLogged) {
  EXPECT_EQ(lSeekReadOrWrite(890, 1), std::nullopt);
  EXPECT_THAT(Logged(), HasSubstr("~M= Error setting file pointer in UtilOdds::lSeekReadOrWrite(). "
                                  "Retries [5] exceeded. Offset=[890] Handle=[-1] "));
}

}  // namespace
}  // namespace kvw1z
