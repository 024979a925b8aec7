#include "sdk/session/event_log.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include "sdk/session/aux_file.h"
#include "sdk/session/session.h"
#include "support/file_faults.h"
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

TEST_F(EventLog, RetriesOnAnOpenAuxiliaryFileAreLoggedWithItsVersion) {
  const std::string path = folder_.Write("aux", std::string(984, 'a') + "\x39\x05");
  g_AuxFile = {FileHandle::Open(path, O_RDONLY), /*retryWaitMs=*/0};
  for (const int nth : {1, 2}) {
    const FileFault fault(FaultKind::kError, nth);
    EXPECT_EQ(lSeekReadOrWrite(983, 2), "a\x39");
  }
  EXPECT_EQ(lSeekReadOrWrite(990, 1), std::nullopt);
  g_AuxFile = {};

  EXPECT_THAT(Logged(), MatchesRegex(".*~V=1337 .*Retries=.1. when setting file pointer in .*"
                                     "Retries=.1. when reading in .* Offset=.983. .*"
                                     "seeking past file end for a read .986. .990..*"
                                     "~M= Error reading in .* Retries .5. exceeded.*"));
}

}  // namespace
}  // namespace kvw1z
