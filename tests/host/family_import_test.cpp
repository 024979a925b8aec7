// Bringing family files from an exchange folder into a data folder.
#include "import_fixture.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/bytes.h"
#include "platform/os/crc32.h"
#include "platform/os/files.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr char kCorrupted[] = "Could not open import file (corrupted)";

// Every value of a family's members, with the links to relatives moved on by `shift`.
std::vector<Value> FamilyValues(const std::string& path, int head, int shift = 0) {
  std::vector<Value> all;
  for (int number = head; number < head + 4; ++number)
    for (Value value : ValuesOf({path, std::to_string(number)})) {
      if (value.kwNo == 705 && !value.companion.empty())
        value.companion = std::to_string(ToInt(value.companion) + shift);
      all.push_back(value);
    }
  return all;
}

TEST_F(Import, AFamilyOfFourKeepsItsValuesAndRelativesUnderNewNumbers) {
  const Client head = CreateClient();
  const Client members[] = {head, AddMember(head, KVW1Z_ROLE_SPS),
                            AddMember(head, KVW1Z_ROLE_DEP_HH, "Zoé"),
                            AddMember(head, KVW1Z_ROLE_DEP_SPS, "Max")};
  for (const int year : {2023, 2024}) {
    session_->Reopen(year);
    for (const Client& member : members)
      Store({Format("1.p%d", year % 100), member.number},
            Kw("SIN", "10000000" + member.number) +
                Kw("NOTE", member.number + Format(" %d", year)) +
                (member.number > "2" ? Kw("RELATION", "3") : ""));
  }
  const auto thisYear = FamilyValues("1.p24", 1, 1);
  const auto lastYear = FamilyValues("1.p23", 1, 1);
  ASSERT_TRUE(MakeFolders(folder_));
  ASSERT_EQ(KVW1Z_ExportFamilyFile("*", folder_.c_str(), "x", "2024,2023", "addOnly", response_,
                                   sizeof response_),
            KVW1Z_S_OK);

  // Each member's new number is the old one of the next.
  NewDataFolder();
  CreateClient();
  EXPECT_EQ(Run({}),
            "1 success: 2024 success: 2023 success: family 2: "
            "HH 1>2: SPS 2>3: DEP_HH 3>4: DEP_SPS 4>5");
  EXPECT_EQ(result_, KVW1Z_S_OK);
  EXPECT_THAT(response_, HasSubstr("filename=\"" + folder_ + "/x1.p23\""));
  EXPECT_THAT(response_, HasSubstr("<Sin>100000004</Sin>"));
  EXPECT_EQ(FamilyValues("2.p24", 2), thisYear);
  EXPECT_EQ(FamilyValues("2.p23", 2), lastYear);
  EXPECT_EQ(ValuesOf({"2.p23", "5"}, "RELATION").at(0).companion, "3");
  EXPECT_EQ(ClientsWithSin(100000004), "5");
  Store({"2.p24", "3"}, Kw("1002", "goes on"));
  EXPECT_EQ(CreateClient().number, "6");
}

TEST_F(Import, AYearEndIsNotTakenForALink) {
  NewDataFolder(RT_T2);
  g_pCKvDb->EnterClient({.clientNum = 1230, .fileId = 1230}).value();
  const Client corporation = CreateClient();
  Store(corporation, Kw("20010", "31122024"));
  Put("x1.c24", ReadFile(corporation.familyPath).bytes);
  EXPECT_THAT(Run({}), EndsWith("HH 1231>1232"));
  const auto stored = DecodeFamily(session_->DataFolder().Read("T2/2024/1232.c24"));
  EXPECT_EQ(PermRecHeader::Read(stored.value().members.at(0).GetPermRec()).partnerId, 1231);
}

TEST_F(Import, EachModeHoldsTheFamilyAgainstTheDatabase) {
  const struct {
    const char* mode;
    bool renumber;
    std::vector<Person> people;
    std::string outcome;  // the end of the outline, or why the family is refused
  } cases[] = {
      {"ADD", false, {{50, ROLE_HH, 101}, {7, ROLE_SPS}}, "family 50: HH 50>50: SPS 7>7"},
      {"add",
       false,
       {{7, ROLE_HH}, {11, ROLE_SPS}},
       "No renumbering and ClientId 11 to add is in use in DB"},
      {"add", false, {{40, ROLE_HH}}, "No renumbering and ClientId 40 to add is in use in DB"},
      {"addNoDup",
       true,
       {{7, ROLE_HH}, {8, ROLE_SPS, 102}},
       "addNoDup but  SIN 102 already exists in DB"},
      {"addNoDup", true, {{10, ROLE_HH}}, "family 22: HH 10>22"},
      {"overwriteOrAdd",
       true,
       {{1, ROLE_HH, 201}},
       "SIN 201 in the family exists more than once in the DB"},
      {"overwriteOrAdd", true, {{1, ROLE_HH}}, "Family head does not have a SIN"},
      {"overwriteOrAdd", true, {{1, ROLE_HH, 109}}, "family 1: HH 1>1"},
      {"overwriteOrAdd", true, {{1, ROLE_HH, 101, 999}}, "family 1: HH 1>1"},
      {"overwriteOrAdd",
       true,
       {{1, ROLE_HH, 101}, {2, ROLE_SPS, 102}, {10, ROLE_DEP_HH, 103}},
       "family 10: HH 1>10: SPS 2>11: DEP_HH 10>22"},
      {"overwriteOrAdd",
       true,
       {{1, ROLE_SPS, 109}, {2, ROLE_HH, 101}},
       "family 10: HH 2>10: SPS 1>1"},
      {"overwriteOrAdd",
       false,
       {{1, ROLE_HH, 101}},
       "bAllowRenum is false and SIN 101 in this family exists in DB but has different ClientNum "},
      {"overwriteOrAdd",
       false,
       {{10, ROLE_HH, 109}},
       "bAllowRenum is false and ClientId 10 is in use in the DB but has a different SIN"},
      {"overwriteMustExist", false, {{10, ROLE_HH, 101}}, "family 10: HH 10>10"},
      {"overwriteMustExist",
       true,
       {{1, ROLE_HH, 102}, {2, ROLE_SPS, 101}},
       "family 10: HH 1>11: SPS 2>10"},
      {"overwriteMustExist",
       true,
       {{1, ROLE_HH, 109}},
       "OverwriteMustExist and SIN 109 of FH does not exist in DB"},
      {"overwriteMustExist", true, {{1, ROLE_HH, 101, 999}}, ""},
  };
  for (const auto& [mode, renumber, people, outcome] : cases) {
    NewDataFolder();
    Have({{10, ROLE_HH, 101}, {11, ROLE_SPS, 102}, {12, ROLE_DEP_HH}});
    Have({{20, ROLE_HH, 201}, {21, ROLE_SPS, 201, 202}});
    session_->DataFolder().Write("T1/2019/40.p19", "unknown to the database");
    Put("x1.p24", YearFile(people));
    const bool isTaken = outcome.starts_with("family");
    EXPECT_EQ(Run({.mode = mode, .renumber = renumber}),
              isTaken ? "1 success: 2024 success: " + outcome : Refused(outcome));
    EXPECT_EQ(result_, isTaken ? KVW1Z_S_OK : KVW1Z_E_NOTHING_IMPORTED) << outcome;
  }
}

TEST_F(Import, FindsTheSamePeopleInEveryYear) {
  // The couple changed places, and only the earlier year has the elder child.
  Put("x1.p24", YearFile({{2, ROLE_HH, 102}, {1, ROLE_SPS, 101}, {4, ROLE_DEP_HH, 104}}, 1));
  Put("x1.p23",
      YearFile(
          {{1, ROLE_HH, 101}, {2, ROLE_SPS, 102}, {3, ROLE_DEP_HH, 103}, {4, ROLE_DEP_HH, 104}}));
  Have({{1, ROLE_HH}, {9, ROLE_SPS}});
  EXPECT_THAT(Run({}), EndsWith("family 10: HH 2>2: SPS 1>10: DEP_HH 4>4: DEP_HH 3>3"));
  EXPECT_EQ(TextOf({"10.p23", "4"}, "FIRSTNAME"), "104");
  EXPECT_EQ(ClientsWithSin(103), "3");
  EXPECT_EQ(g_pCKvDb->GetKvDbRec(2).value().role, ROLE_HH);
  EXPECT_EQ(g_pCKvDb->GetKvDbRec(2).value().fileId, 10);
}

TEST_F(Import, TwoMembersNeverOverwriteOneClient) {
  Have({{1, ROLE_HH, 101}, {2, ROLE_DEP_HH, 103, 5}});
  Put("x1.p24", YearFile({{1, ROLE_HH, 101}, {7, ROLE_DEP_HH, 104, 5}, {8, ROLE_DEP_HH, 103, 5}}));
  EXPECT_THAT(Run({.mode = "overwriteOrAdd"}), EndsWith("DEP_HH 7>7: DEP_HH 8>2"));
}

TEST_F(Import, TheUserCodeIsTheGivenOneOrElseTheDatabases) {
  Put("x1.p23", YearFile({{1, ROLE_HH, 101}}));
  EXPECT_EQ(Run({.account = "ABCDE"}), "1 success: 2023 success: family 1: HH 1>1");
  EXPECT_EQ(TextOf({"1.p23", "1"}, "USERCODE"), "ABCD");
  Put("x1.p24", YearFile({{1, ROLE_HH, 101}}));
  Run({.mode = "overwriteMustExist"});
  EXPECT_EQ(TextOf({"1.p24", "1"}, "USERCODE"), "ABCD");
}

std::vector<Person> FamilyOf(int size, MemberRole second = ROLE_DEP_HH) {
  std::vector<Person> people{{1, ROLE_HH, 101}};
  for (int n = 2; n <= size; ++n) people.push_back({n, n == 2 ? second : ROLE_DEP_HH, 100 + n});
  return people;
}

std::string WithPassword(std::string file) {
  file.resize(file.size() - 4);
  file[10] = 1;
  AppendInt(file, Crc32(file));
  return file;
}

TEST_F(Import, ABadYearRefusesItsFamilyAndChangesNothing) {
  const std::string sound = YearFile(FamilyOf(29));
  const std::pair<std::string, const char*> cases[] = {
      {sound.substr(0, sound.size() - 1), kCorrupted},
      {"", kCorrupted},
      {YearFile(FamilyOf(1), 1, RT_T3), kCorrupted},
      {YearFile(FamilyOf(30)), kCorrupted},
      {YearFile({{1, ROLE_HH, 101}, {1, ROLE_SPS}}), kCorrupted},
      {WithPassword(sound), "Could not open import file (different DB password for import?)"},
      {YearFile(FamilyOf(2, ROLE_HH)), "Bad family structure (duplicate family heads)"},
      {YearFile({{5, ROLE_SPS}, {6, ROLE_SPS}}), "Bad family structure (duplicate spouses)"},
      {YearFile({{1, ROLE_HH, 109}}), "Inconsistant family heads in different import years"},
      {YearFile(FamilyOf(2, ROLE_SPS)), "too many family members "},
  };
  Put("x1.p24", sound);
  for (const auto& [lastYear, message] : cases) {
    Put("x1.p23", lastYear);
    EXPECT_EQ(Run({}), Refused(message));
  }
  EXPECT_EQ(Run({.years = "2022"}), Refused("File to import not found for any year"));
  Put("x1.p22", YearFile({{1, ROLE_SPS}}));
  EXPECT_EQ(Run({.years = "2022"}), Refused(""));
  EXPECT_FALSE(session_->DataFolder().Has("T1/2024"));

  Put("x2.p24", sound);
  EXPECT_THAT(Run({.families = "1,2", .renumber = false}), HasSubstr("members : 2 success"));
  EXPECT_EQ(result_, KVW1Z_S_OK);
}

TEST_F(Import, AStarFindsTheFamiliesOfThePrefixAndYears) {
  for (const char* name : {"x12.p24", "x12.p23", "X30.P23"})
    Put(name, YearFile({{ToInt(name + 1), ROLE_HH}}));
  for (const char* name : {"x13x.p24", "x14.p22", "x15.c24", "y16.p24", "x0.p24", "x.p24", "x17.p"})
    Put(name, "not asked for");
  EXPECT_EQ(Run({.families = "*"}),
            "30 success: 2023 success: family 30: HH 30>30: "
            "12 success: 2024 success: 2023 success: family 12: HH 12>12");
  EXPECT_EQ(Run({.families = "* "}),
            "* failure: File to import not found for any year: No families imported");
  EXPECT_EQ(Run({.families = "*", .years = "2021"}), "No families imported");
}

TEST_F(Import, RefusesWrongArgumentsAndAMissingDatabase) {
  Put("x1.p24", YearFile({{1, ROLE_HH}}));
  EXPECT_EQ(Run({.mode = "addOnly"}), "Bad param: mode addOnly");
  EXPECT_EQ(Run({.years = "2023,2024"}),
            "Bad param: years must be in decreasing order: Bad param: years 2023,2024");
  EXPECT_EQ(result_, KVW1Z_E_BAD_PARAM);
  g_pCKvDb.reset();
  EXPECT_EQ(Run({}), Refused("No Btrieve"));
}

TEST_F(Import, TheSecondCallRenumbersAFileWhereItLies) {
  const auto run = [&](const char* family) {
    return KVW1Z_ImportFamilyFile2(family, folder_.c_str(), "x", "2024", nullptr, false, nullptr,
                                   0);
  };
  const Client head = CreateClient();
  Store(head, "");
  Store(AddMember(head, KVW1Z_ROLE_SPS), Kw("SIN", "100000002"));
  Put("x1.p24", ReadFile(head.familyPath).bytes);
  EXPECT_EQ(run("1"), KVW1Z_S_OK);
  EXPECT_EQ(ClientsWithSin(100000002), "2,4");
  EXPECT_FALSE(session_->DataFolder().Has("T1/2024/3.p24"));

  session_->DataFolder().Write("T1/2024/3.p24", in_.Read("reçu/x1.p24"));
  Store({"3.p24", "4"}, "");
  EXPECT_THAT(ValuesOf({"3.p24", "4"}, "RELATION"), ElementsAre(Value{705, "2", 1, 1, "3"}));
  EXPECT_EQ(run("2"), KVW1Z_E_FAMILY_NOT_FOUND);
  g_pCKvDb.reset();
  EXPECT_EQ(run("1"), KVW1Z_E_NO_DATABASE);
}

TEST_F(Import, TheSecondCallNamesAFamilyAfterItsHead) {
  Put("x1.p24", YearFile({{2, ROLE_HH, 102}, {1, ROLE_SPS, 101}}, 1));
  EXPECT_EQ(KVW1Z_ImportFamilyFile2("1", folder_.c_str(), "x", "2024", "", true, nullptr, 0),
            KVW1Z_S_OK);
  EXPECT_EQ(g_pCKvDb->GetKvDbRec(1).value().fileId, 2);
}

// What the import refuses as damaged, the second call refuses whole, and leaves where it lies.
TEST_F(Import, TheSecondCallRefusesAFileThatTheImportRefuses) {
  const std::string sound = YearFile(FamilyOf(29));
  const std::string damaged[] = {
      sound.substr(0, sound.size() - 1),
      YearFile(FamilyOf(1), 1, RT_T3),
      YearFile(FamilyOf(30)),
      YearFile({{1, ROLE_HH, 101}, {1, ROLE_SPS, 102}}),
  };
  for (const std::string& file : damaged) {
    Put("x1.p24", file);
    EXPECT_EQ(Run({.years = "2024"}), Refused(kCorrupted));
    EXPECT_EQ(KVW1Z_ImportFamilyFile2("1", folder_.c_str(), "x", "2024", "", true, nullptr, 0),
              KVW1Z_E_FAMILY_NOT_FOUND);
    EXPECT_EQ(in_.Read("reçu/x1.p24"), file);
    EXPECT_EQ(ClientsWithSin(101), "");
  }
  Put("x1.p24", sound);
  EXPECT_EQ(KVW1Z_ImportFamilyFile2("1", folder_.c_str(), "x", "2024", "", true, nullptr, 0),
            KVW1Z_S_OK);
  EXPECT_EQ(ClientsWithSin(129), "29");
}

TEST_F(Import, NeitherPrefixNorFamilyLeadsOutOfTheFolder) {
  const std::string file = YearFile({{1, ROLE_HH, 101}});
  Put("x/1.p24", file);
  in_.Write("1.p24", file);
  Have({{1, ROLE_HH}});
  const std::pair<const char*, const char*> escapes[] = {
      {"../", "1"}, {"x\\..\\..\\", "1"}, {"", "../1"}, {"..", "/1"}, {".", ".\\1"}};
  for (const auto& [prefix, family] : escapes) {
    EXPECT_NE(KVW1Z_ImportFamilyFile(family, folder_.c_str(), prefix, "2024", "add", true, "",
                                     response_, sizeof response_),
              KVW1Z_S_OK);
    EXPECT_EQ(
        KVW1Z_ImportFamilyFile2(family, folder_.c_str(), prefix, "2024", "", true, nullptr, 0),
        KVW1Z_E_BAD_PARAM);
  }
  EXPECT_EQ(ClientsWithSin(101), "");
  EXPECT_EQ(in_.Read("1.p24"), file);
}

}  // namespace
}  // namespace kvw1z::host
