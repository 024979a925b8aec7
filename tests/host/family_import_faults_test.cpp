// What the response of an import tells of a disk or a database that fails.
#include <cstdlib>
#include <filesystem>

#include "import_fixture.h"
#include "platform/kvwflat/kv_db.h"

namespace kvw1z::host {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class ImportFaults : public Import {
 protected:
  ~ImportFaults() override { UseTempFolder(systemTemp_); }

  static void UseTempFolder(const std::string& path) { setenv("TMPDIR", path.c_str(), 1); }

  // The database refuses every row for which the condition holds.
  static void BreakDatabase(const std::string& condition) {
    const std::string trigger = "CREATE TRIGGER broken BEFORE INSERT ON clients WHEN " + condition +
                                " BEGIN SELECT RAISE(ABORT, 'broken'); END";
    ASSERT_TRUE(SqlConnection::Open(g_pCKVFileDir->DatabasePath(), trigger.c_str()));
  }

  std::string systemTemp_ = std::filesystem::temp_directory_path();
};

TEST_F(ImportFaults, OneStoredYearIsASuccessAndNoneIsAFailure) {
  Put("x1.p24", YearFile({{1, ROLE_HH, 101}}));
  Put("x1.p23", YearFile({{1, ROLE_HH, 101}}));
  const std::string blocked = session_->DataFolder().Write("T1/2024", "not a folder");
  const std::string failure = "2024 failure: Could not copy modified family file to " + blocked;
  EXPECT_EQ(Run({.years = "2024"}),
            "1 failure: " + failure + "/1.p24: family 1: HH 1>1: No families imported");
  EXPECT_EQ(Run({.mode = "addNoDup"}),
            "1 success: " + failure + "/1.p24: 2023 success: family 1: HH 1>1");
  EXPECT_EQ(ClientsWithSin(101), "1");
  UseTempFolder(blocked);
  EXPECT_THAT(Run({}), HasSubstr("2023 failure: Could not make temp file"));
}

TEST_F(ImportFaults, AFailingDatabaseFailsTheFamily) {
  const std::string file = YearFile({{1, ROLE_HH, 101}, {2, ROLE_SPS, 102}});
  Put("x1.p24", file);
  Put("x1.p23", file);
  for (const char* condition : {"NEW.facts_year > 0", "NEW.client = 2"}) {
    NewDataFolder();
    BreakDatabase(condition);
    EXPECT_THAT(Run({}), EndsWith("No families imported")) << condition;
    EXPECT_THAT(response_, HasSubstr("Btrieve error"));
    EXPECT_FALSE(g_pCKVFileDir->FamFileExistsInAnyYear(1));
    EXPECT_EQ(ClientsWithSin(101), "");
  }
  EXPECT_EQ(KVW1Z_ImportFamilyFile2("1", folder_.c_str(), "x", "2024", "", true, nullptr, 0),
            KVW1Z_E_FAMILY_DATA);
  EXPECT_EQ(in_.Read("reçu/x1.p24"), file);
  EXPECT_EQ(CreateClient().number, "1");
}

}  // namespace
}  // namespace kvw1z::host
