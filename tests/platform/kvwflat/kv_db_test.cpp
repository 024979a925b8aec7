/*
 * Checks the client database, which holds one row of facts per client, drawn from the family
 * files. Saving a family updates its rows, and opening one for change repairs rows that disagree
 * with the file. The other tests cover the giving out of client numbers, rows claimed by the wrong
 * family and database files that cannot be used.
 */
#include "platform/kvwflat/kv_db.h"

#include <gmock/gmock.h>

#include "platform/kvwflat/record_body.h"
#include "platform/os/files.h"
#include "support/stored_family.h"

namespace kvw1z {
namespace {

using enum FlatError;

using KvDb = StoredFamilyTest;

TEST_F(KvDb, ACommitBringsTheRowUpToDate) {
  const int client = NewClient();
  const int created = Row(client).timeValue;
  const auto fill = [](PermRecHeader& header) {
    header.SetText(field::UserCode, "AB");
    header.SetText(field::LastName, "C\xF4t\xE9-d'Amours");
    header.SetText(field::FirstName, "Lise", '\0');
    header.SetText(field::Sin, "046-454-286");
    header.SetText(field::BirthDate, "07-03-1965");
  };
  ASSERT_EQ(ChangeHeader(client, 2024, fill, BuildKwRecord(12833, "\xFB  K-9\xF1! ")), kNone);
  // The row holds converted facts: the date is read day first and becomes 19650307, the SIN loses
  // its hyphens and leading zero, and the text of 12833 is reduced to K-9. The time value stays as
  // it was when the client was created.
  EXPECT_EQ(Row(client), (KvDbRec_t{client, client, ROLE_HH, created, "AB", "C\xF4t\xE9-d'Amours",
                                    "Lise", 46454286, 19650307, "K-9", 2024}));
  EXPECT_NE(Row(NewClient()).timeValue, created);
}

TEST_F(KvDb, AnEarlierYearDoesNotOverwriteTheFactsOfALaterOne) {
  const int client = NewClient();
  SetSin(client, 2022, "22");
  EXPECT_EQ(Row(client).sin, 22);
  SetSin(client, 2024, "24");
  SetSin(client, 2023, "23");
  EXPECT_EQ(Row(client).sin, 24);

  // With the file of 2024 gone, 2023 is the latest year left, so its facts may now enter the row.
  RemoveFile(data_.Path("T1/2024/1.p24"));
  Change(client, 2023);
  EXPECT_EQ(Row(client).sin, 23);
}

TEST_F(KvDb, ARowThatRanAheadOfItsFileIsPutRightAtTheNextOpen) {
  const int client = NewClient();
  SetSin(client, 2024, "1");
  const std::string before = data_.Read("T1/2024/1.p24");
  SetSin(client, 2024, "2");
  // Putting the old file back leaves the state of a save that reached the row but not the file.
  // The file is what counts.
  data_.Write("T1/2024/1.p24", before);
  EXPECT_TRUE(CFamFile::OpenForChange(client, 2024));
  EXPECT_EQ(Row(client).sin, 1);
}

TEST_F(KvDb, ANewcomerWithoutAFileGoesAtTheNextOpenUnlessTheImportStillRuns) {
  const int head = NewClient();
  SetSin(head, 2024, "1");
  auto import = CFamFile::LockImports();
  // Enters only the row, as an import does before it saves the file. While the import lock is
  // held, opening the family must leave this row alone; afterwards it is taken for a leftover and
  // removed.
  ASSERT_TRUE(g_pCKvDb->EnterNewcomer({.clientNum = 2, .fileId = head, .role = ROLE_SPS}));
  EXPECT_TRUE(CFamFile::OpenForChange(head, 2024));
  EXPECT_TRUE(g_pCKvDb->GetKvDbRec(2));
  import.reset();
  EXPECT_TRUE(CFamFile::OpenForChange(head, 2024));
  EXPECT_EQ(g_pCKvDb->GetKvDbRec(2).Error(), kNotFound);
}

TEST_F(KvDb, AChangeThatNoRowShowsWritesNothingToTheDatabase) {
  const int client = NewClient();
  SetSin(client, 2024, "1");
  // Compares the write-ahead log of SQLite byte by byte, since even a write of the same values
  // would add to it.
  const std::string log = data_.Read("T1/clients.db-wal");
  Change(client, 2024, [](CFamMemAllData& member) { member.WriteRec(kRecYear, 0, "values"); });
  EXPECT_EQ(data_.Read("T1/clients.db-wal"), log);
}

TEST_F(KvDb, AFamilyCannotTakeTheRowOfAnothersClient) {
  const int client = NewClient();
  const KvDbRec_t claim{.clientNum = client, .fileId = 9, .factsYear = 2024};
  // The call succeeds although it changes nothing: the row stays with the family that has it.
  EXPECT_TRUE(g_pCKvDb->UpdateFamilyRows({&claim, 1}));
  EXPECT_EQ(Row(client).fileId, client);
}

// Number 2 is skipped because a file bears it, though no row does. Once the highest number is
// taken there is no next one, so the search goes back to the lowest free numbers, 4 and 5.
TEST_F(KvDb, NewNumbersAvoidRowsAndFilesAndFillGapsAtTheTop) {
  data_.Write("T1/2020/2.p20", "a family that the database has lost");
  EXPECT_EQ(NewClient(), 1);
  EXPECT_EQ(NewClient(), 3);
  const KvDbRec_t top{.clientNum = kClientNumMax, .fileId = kClientNumMax};
  ASSERT_TRUE(g_pCKvDb->UpdateFamilyRows({&top, 1}));
  EXPECT_EQ(NewClient(), 4);
  EXPECT_EQ(NewClient(), 5);
}

TEST_F(KvDb, ThereIsNoDatabaseWithoutAFolderOrInADamagedFile) {
  OpenClientDatabase(data_.Path("missing"), RT_T1, 2024);
  EXPECT_FALSE(g_pCKvDb);
  // Without the database no family can be opened for change, and the attempt reports that as its
  // own error.
  EXPECT_EQ(CFamFile::OpenForChange(1, 2024).Error(), kDatabase);
  EXPECT_FALSE(data_.Has("missing"));

  const std::string sound = data_.Read("T1/clients.db");
  // From plain rubbish to a real database that lacks only its last 100 bytes: each is refused, and
  // the file is left as it was found rather than replaced by a new one.
  for (const std::string& damaged : {std::string(8192, 'x'), sound.substr(0, 1),
                                     sound.substr(0, 4096), sound.substr(0, sound.size() - 100)}) {
    data_.Write("T1/clients.db", damaged);
    OpenDatabase(RT_T1);
    EXPECT_FALSE(g_pCKvDb) << damaged.size();
    EXPECT_EQ(data_.Read("T1/clients.db"), damaged);
  }
}

}  // namespace
}  // namespace kvw1z
