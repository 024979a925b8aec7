/*
 * Checks the exported calls that create families and members, find clients by SIN and client code,
 * and name a client's family file. Small wrappers make each call on a shared buffer and pair its
 * result with the text there, so that a test also sees what a failed call leaves behind. The last
 * test takes the database away and checks what each call reports.
 */
#include <gmock/gmock.h>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/sql.h"
#include "support/stored_family.h"

namespace kvw1z {
namespace {

using testing::Pair;

class ClientCalls : public StoredFamilyTest {
 protected:
  using Answer = std::pair<SdkResult, std::string>;

  Answer Find(const char* sin, const char* code = nullptr, unsigned size = 100) {
    // The parts of a braced list are evaluated from left to right, so text_ is read only after the
    // call has filled it.
    return {KVW1Z_FindClientIDsMatchingSinAndClientcode(sin, code, text_, size), text_};
  }
  Answer FileOf(const char* client, unsigned size = 255) {
    return {KVW1Z_GetFamilyFilenameForClientID(client, text_, size), text_};
  }
  SdkResult Create() { return KVW1Z_CreateEmptyFamily(text_, number_, "Tremblay", "Lise"); }
  SdkResult Add(const char* path, int role) {
    return KVW1Z_AddSkeletonFamilyMember(path, role, number_, nullptr, nullptr);
  }

  // Puts a row straight into the database, with no family file behind it.
  static void StoreRow(int client, int sin) {
    const KvDbRec_t row{.clientNum = client, .fileId = client, .sin = sin};
    ASSERT_TRUE(g_pCKvDb->UpdateFamilyRows({&row, 1}));
  }

  // The first content shows whether a failing call empties the buffer.
  char text_[10000] = "untouched";
  char number_[KVW1Z_CLIENT_NUMBER_SIZE] = "";
};

TEST_F(ClientCalls, CreatesAFamilyAndItsMembers) {
  ASSERT_EQ(Create(), KVW1Z_S_OK);
  EXPECT_EQ(text_, data_.Path("T1/2024/1.p24"));
  EXPECT_STREQ(number_, "1");
  EXPECT_EQ(Row(1).lastName + "," + Row(1).firstName, "Tremblay,Lise");

  // A step that fails must leave number_ as it was, hence the repeated "2". The folder in the path
  // does not count: "C:\\x\\1.p24" still means family 1.
  const struct {
    const char* path;
    int role;
    SdkResult result;
    const char* lastNumber;
  } steps[] = {
      {text_, ROLE_SPS, KVW1Z_S_OK, "2"},
      {text_, ROLE_SPS, KVW1Z_E_MEMBER_CONFLICT, "2"},
      {text_, ROLE_HH, KVW1Z_E_BAD_PARAM, "2"},
      {text_, 5, KVW1Z_E_BAD_PARAM, "2"},
      {nullptr, ROLE_DEP_HH, KVW1Z_E_BAD_PARAM, "2"},
      {"x.p24", ROLE_DEP_HH, KVW1Z_E_FAMILY_NOT_FOUND, "2"},
      {"77.p24", ROLE_DEP_HH, KVW1Z_E_FAMILY_NOT_FOUND, "2"},
      {"C:\\x\\1.p24", ROLE_DEP_SPS, KVW1Z_S_OK, "3"},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(Add(step.path, step.role), step.result) << &step - steps;
    EXPECT_STREQ(number_, step.lastNumber) << &step - steps;
  }
  EXPECT_EQ(Row(3).fileId, 1);
  EXPECT_EQ(Row(3).role, ROLE_DEP_SPS);
  EXPECT_EQ(KVW1Z_CreateEmptyFamily(nullptr, number_, "", ""), KVW1Z_E_BAD_PARAM);
}

TEST_F(ClientCalls, FindsBySinInAnyWritingAndByClientCode) {
  SetSin(NewClient(), 2024, "130-692-544", BuildKwRecord(12833, "     O'Neil"));
  SetSin(NewClient(), 2024, "130-692-544");
  SetSin(NewClient(), 2024, "046-454-286");
  // Only the first nine digits count, so a tenth changes nothing, and eight digits are read as if
  // a zero stood before them. The code is compared without regard to case or outer blanks, and a
  // blank one does not filter. Quotes in it are plain text and must not become part of the SQL.
  const struct {
    const char *sin, *code, *found;
  } cases[] = {
      {"130692544", nullptr, "1,2"},
      {"130 692 544", "", "1,2"},
      {"130-692-5449", "o'neil ", "1"},
      {"1306925440", " ", "1,2"},
      {"46454286", "", "3"},
      {"130692544", "' OR ''='", ""},
      {"13", "", ""},
  };
  for (const auto& c : cases) EXPECT_THAT(Find(c.sin, c.code), Pair(KVW1Z_S_OK, c.found)) << c.sin;
  // Hyphens may separate digits, but a leading sign, a SIN of zeros and a text without digits are
  // refused.
  for (const char* sin : {"", "000-000-000", "-12345678", "+12345678", "abc"})
    EXPECT_THAT(Find(sin), Pair(KVW1Z_E_BAD_SIN, "")) << sin;
  EXPECT_EQ(Find(nullptr).first, KVW1Z_E_BAD_PARAM);
  EXPECT_EQ(Find("1", "", 0).first, KVW1Z_E_BAD_PARAM);
}

TEST_F(ClientCalls, NamesAndClientCodesMayBeUtf8OrAnsi) {
  ASSERT_EQ(KVW1Z_CreateEmptyFamily(text_, number_, "Côté", "Zo\xE9"), KVW1Z_S_OK);
  // Both names end up in ANSI: the UTF-8 "Côté" is converted, while "Zo\xE9" is not valid UTF-8
  // and stays as it is.
  EXPECT_EQ(Row(1).lastName + "," + Row(1).firstName, "C\xF4t\xE9,Zo\xE9");
  SetSin(1, 2024, "130-692-544", BuildKwRecord(12833, "\xC9T\xC9"));
  for (const char* code : {"ÉTÉ", "\xC9T\xC9"})
    EXPECT_THAT(Find("130692544", code), Pair(KVW1Z_S_OK, "1"));
}

TEST_F(ClientCalls, FindsACorporationByItsBusinessNumber) {
  OpenDatabase(RT_T2);
  // The nine digits are enough to find a number stored with "RC" behind them.
  SetSin(NewClient(), 2024, "123456782RC", BuildKwRecord(135, "ACME"));
  EXPECT_THAT(Find("123456782", "ACME"), Pair(KVW1Z_S_OK, "1"));
}

TEST_F(ClientCalls, AListThatIsTooLongIsCutAtAWholeNumber) {
  StoreRow(345, 5);
  StoreRow(12, 5);
  // "12,345" has six characters and a terminator, yet 7 bytes are too few and 8 suffice. The list
  // is in the order of the numbers, not in that of storing.
  EXPECT_THAT(Find("5", "", 8), Pair(KVW1Z_S_OK, "12,345"));
  EXPECT_THAT(Find("5", "", 7), Pair(KVW1Z_E_BUFFER_TOO_SMALL, "12"));

  std::vector<KvDbRec_t> rows;
  // A thousand numbers of four digits with their commas take 4999 characters, well within text_.
  // One client more is refused all the same, and with an empty text, so the length is not the only
  // limit.
  for (int client = 1001; client <= 2000; ++client)
    rows.push_back({.clientNum = client, .fileId = 1001, .sin = 6});
  ASSERT_TRUE(g_pCKvDb->UpdateFamilyRows(rows));
  EXPECT_EQ(Find("6", "", sizeof text_).first, KVW1Z_S_OK);
  StoreRow(7, 6);
  EXPECT_THAT(Find("6", "", sizeof text_), Pair(KVW1Z_E_BUFFER_TOO_SMALL, ""));
}

TEST_F(ClientCalls, TheFamilyFileIsThatOfTheTaxYearOrElseTheNewest) {
  const int spouse = NewClient(NewClient(), ROLE_SPS);
  EXPECT_THAT(FileOf("2"), Pair(KVW1Z_E_NO_FAMILY_FOR_CLIENT, ""));
  // Each step adds a year: 2005 is at first the only one, 2025 wins as the newest, and 2024 wins
  // as the tax year, which 2026 can no longer change.
  const std::pair<int, const char*> steps[] = {{2005, "T1/2005/1.p05"},
                                               {2025, "T1/2025/1.p25"},
                                               {2024, "T1/2024/1.p24"},
                                               {2026, "T1/2024/1.p24"}};
  for (const auto& [year, file] : steps) {
    Change(spouse, year);
    EXPECT_THAT(FileOf("2"), Pair(KVW1Z_S_OK, data_.Path(file)));
  }
  // A size equal to the length of the path leaves no room for the terminator.
  EXPECT_THAT(FileOf("2", data_.Path("T1/2024/1.p24").size()), Pair(KVW1Z_E_FILE_PATH, ""));
  EXPECT_THAT(FileOf("3"), Pair(KVW1Z_E_NO_FAMILY_FOR_CLIENT, ""));
}

TEST_F(ClientCalls, AFailingOrMissingDatabaseIsReported) {
  NewClient();
  // A connection of its own drops the table while the session's database stays open, so the calls
  // below fail in their SQL.
  ASSERT_TRUE(SqlConnection::Open(data_.Path("T1/clients.db"), "DROP TABLE clients"));
  EXPECT_EQ(Create(), KVW1Z_E_DATABASE);
  EXPECT_EQ(Add("1.p24", ROLE_SPS), KVW1Z_E_DATABASE);
  EXPECT_EQ(Find("1").first, KVW1Z_E_DATABASE);
  EXPECT_EQ(FileOf("1").first, KVW1Z_E_FILE_PATH);

  CloseClientDatabase();
  EXPECT_EQ(Create(), KVW1Z_E_NO_DATABASE);
  EXPECT_EQ(Add("1.p24", ROLE_SPS), KVW1Z_E_FAIL);
  EXPECT_EQ(Find("1").first, KVW1Z_E_NO_DATABASE);
  EXPECT_EQ(FileOf("1").first, KVW1Z_E_FILE_PATH);
}

}  // namespace
}  // namespace kvw1z
