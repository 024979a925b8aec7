/*
 * Checks family files from end to end: records and notes, damage, faults in the middle of a save,
 * locks, the roles of the members, paths and the audit log. The tests mostly save through Change
 * and ChangeHeader, which return the error of the attempt, and then load the family afresh to see
 * what reached the disk. The client database is checked alongside, because a save must keep the
 * row of a client in step with the file.
 */
#include "platform/kvwflat/fam_file.h"

#include <gmock/gmock.h>

#include "platform/kvwflat/audit.h"
#include "platform/os/crc32.h"
#include "support/file_faults.h"
#include "support/stored_family.h"

namespace kvw1z {
namespace {

using enum FlatError;
using FamFile = StoredFamilyTest;

constexpr char kFirstFile[] = "T1/2024/1.p24";

// Writes the members in file order, each as a number and a letter picked by the role: H head, S
// spouse, d dependant of the head, s dependant of the spouse. A head with a spouse 3 and a
// dependant 4 reads 1H3S4d.
std::string Roles(const CFamFile& family) {
  std::string roles;
  for (const CFamMemAllData* member : family.Members())
    roles += std::to_string(member->GetClientNum()) + "?HSds"[member->GetClientType()];
  return roles;
}

// Loads the file again on every call, so it shows what was committed and not what an open family
// holds in memory.
PermRecHeader StoredHeader(int clientNum) {
  return PermRecHeader::Read(CFamFile::Load(1, 2024)->GetMemberById(clientNum)->GetPermRec());
}

TEST_F(FamFile, RecordsAndNotesComeBackAsTheyWereCommitted) {
  // The length is given because the text would otherwise end at its zero byte.
  const std::string binary("a\0\xFF", 3);
  ASSERT_EQ(Change(NewClient(), 2024,
                   [&](CFamMemAllData& member) {
                     member.WriteRec(kRecYear, 0, "return");
                     member.WriteRec(kRecYear, 2, binary);
                     CMemRecParaMgr& notes = member.GetMemRecParaMgr(kRecPlanNotes, 2);
                     notes.SetPara(700, 1, {"\n Call back \nin May", 40, 3});
                     notes.SetPara(700, 3, {"third"});
                   }),
            kNone);

  const auto family = CFamFile::InitializeFromFile("1.p24", 2024);
  const CFamMemAllData& member = *family.value().GetMemberById(1);
  EXPECT_EQ(member.GetRec(kRecYear, 2), binary);
  // A record that was never written reads as empty, not as an error.
  EXPECT_EQ(member.GetRec(kRecYear, 1), "");
  EXPECT_EQ(member.GetRollForwardRec(), "return");
  const CMemRecParaMgr& notes = member.GetMemRecParaMgr(kRecPlanNotes, 2);
  EXPECT_THAT(*notes.GetPara(700, 1), testing::FieldsAre("\n Call back \nin May", 40, 3));
  // The title is the first line with text in it, trimmed. The stored text keeps its blanks and
  // breaks.
  EXPECT_EQ(notes.GetPara(700, 1)->Title(), "Call back");
  // Instances 1 and 3 are taken, so the gap at 2 is offered first; a keyword without notes starts
  // at 1.
  EXPECT_EQ(notes.GetFreeInstance(700), 2);
  EXPECT_EQ(notes.GetFreeInstance(699), 1);
  EXPECT_EQ(member.GetMemRecParaMgr(kRecPlanNotes, 0).GetPara(700, 1), nullptr);
}

TEST_F(FamFile, StaleResultsGoAndTheDataStays) {
  CFamMemAllData member(1, ROLE_HH, 0);
  member.WriteRec(kRecYear, 0, YearRecHeader{.status = 0b1010}.Bytes() + "body");
  for (const int plan : {0, 1})
    for (const int type : {15, 23, 30, 39}) member.WriteRec(type, plan, "result");
  // While results exist, the record to roll forward is one of them. After they are removed below,
  // it is the year record again.
  EXPECT_EQ(member.GetRollForwardRec(), "result");

  member.ClearYearStatusBits(0, 0b1100);
  // Plan 1 has no year record, and clearing bits must not create one. For plan 0, 1010 without the
  // bits 1100 leaves 0010.
  member.ClearYearStatusBits(1, 0b1100);
  member.RemoveCalcResults(0);
  EXPECT_EQ(member.GetRollForwardRec(), YearRecHeader{.status = 0b0010}.Bytes() + "body");
  EXPECT_EQ(member.GetRec(kRecYear, 1), "");
  EXPECT_EQ(member.GetRec(39, 0), "");
  EXPECT_EQ(member.GetRec(39, 1), "result");
  member.RemoveCalcResultsAllPlans();
  EXPECT_EQ(member.GetRec(15, 1), "");
}

TEST_F(FamFile, ADamagedFileIsAnErrorAndIsLeftAlone) {
  ASSERT_EQ(Change(NewClient(), 2024), kNone);
  const std::string whole = data_.Read(kFirstFile);
  // Tries each byte with one bit flipped and each shorter length, including 0, so there is no
  // position where damage goes unnoticed.
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string flipped = whole;
    flipped[at] ^= 1;
    EXPECT_EQ(DecodeFamily(flipped).Error(), kDamaged) << at;
    EXPECT_EQ(DecodeFamily(whole.substr(0, at)).Error(), kDamaged) << at;
  }
  // The checksum fits the shortened bytes, so the damage has to be noticed from the contents
  // themselves.
  std::string cutAndResealed = whole.substr(0, whole.size() - 20);
  AppendInt(cutAndResealed, Crc32(cutAndResealed));

  // The last of these is a well-formed family, but its number is 2 and it lies under the name of
  // family 1.
  for (const std::string& bytes : {std::string(), cutAndResealed, EncodeFamily({RT_T1, 2})}) {
    data_.Write(kFirstFile, bytes);
    EXPECT_EQ(Change(1, 2024), kDamaged);
    EXPECT_EQ(data_.Read(kFirstFile), bytes);
  }
  EXPECT_EQ(CFamFile::Load(1, 2023).Error(), kNotFound);
}

TEST_F(FamFile, AfterAnyFileFaultFileAndRowAreBothOldOrBothNew) {
  const int client = NewClient();
  for (const FaultKind kind : kSurvivableFaults) {
    // Strikes the first file operation, then the second and so on, until a save gets through
    // without reaching the nth. Each round first puts the old number back.
    for (int nth = 1, struck = 1; struck; ++nth) {
      ASSERT_EQ(SetSin(client, 2024, "111-111-111"), kNone);
      FlatError error = kNone;
      {
        const FileFault fault(kind, nth);
        error = SetSin(client, 2024, "222-222-222");
        struck = fault.Struck();
      }
      // Any three digits tell old from new. The header's number stops at the first hyphen, which
      // gives 222, and the row holds all nine digits, whose remainder by 1000 is 222 too.
      const int digits = error == kNone ? 222 : 111;
      EXPECT_EQ(StoredHeader(client).Number(field::Sin), digits) << nth;
      EXPECT_EQ(Row(client).sin % 1000, digits) << nth;
    }
  }
}

TEST_F(FamFile, SwitchingGivesUpTheFirstLockAndOnlyAnOpenFamilyCommits) {
  ASSERT_EQ(Change(NewClient(), 2024), kNone);
  auto family = CFamFile::OpenForChange(7, 2024);
  ASSERT_EQ(family->SwitchTo(1, 2024), kNone);
  // Switching to the family that is already open must not fail on its own lock.
  ASSERT_EQ(family->SwitchTo(1, 2024), kNone);
  EXPECT_EQ(Roles(*family), "1H");
  EXPECT_TRUE(FileLock::TryAcquire(g_pCKVFileDir->LockPath(), 7));
  EXPECT_FALSE(FileLock::TryAcquire(g_pCKVFileDir->LockPath(), 1));
  // A family from Load is only for reading, so its commit is refused.
  EXPECT_NE(CFamFile::Load(1, 2024)->Commit(), kNone);
}

TEST_F(FamFile, HeadAndSpouseChangePlacesWithTheirDependants) {
  NewClient();
  for (const MemberRole role : {ROLE_DEP_SPS, ROLE_SPS, ROLE_DEP_HH}) NewClient(1, role);
  // The head is saved last, yet comes first in the file, followed by the spouse and then the
  // dependants in order of number.
  for (const int client : {2, 3, 4, 1}) ASSERT_EQ(Change(client, 2024), kNone);
  auto family = CFamFile::OpenForChange(1, 2024);
  EXPECT_EQ(Roles(*family), "1H3S2s4d");

  family->SwapHeadAndSpouse();
  ASSERT_EQ(family->Commit(), kNone);
  // Dependants change sides with the swap: client 2 belonged to the spouse, now the head, and
  // turns from s to d.
  EXPECT_EQ(Roles(*CFamFile::Load(1, 2024)), "3H1S2d4s");
  EXPECT_EQ(Row(3).role, ROLE_HH);
  EXPECT_EQ(StoredHeader(3).Number(field::Relationship), 1);
  EXPECT_EQ(StoredHeader(1).Number(field::Relationship), 2);
  EXPECT_EQ(StoredHeader(1).partnerId, 3);
}

TEST_F(FamFile, ASpouseWhoCameFirstIsLinkedWhenTheHeadArrives) {
  const int head = NewClient();
  const int spouse = NewClient(head, ROLE_SPS);
  // The spouse claims 01, the code of a head. Saving the head corrects it to 2 and fills in the
  // partner.
  ChangeHeader(spouse, 2024, [](PermRecHeader& h) { h.SetText(field::Relationship, "01"); });
  Change(head, 2024);
  EXPECT_EQ(Roles(*CFamFile::Load(1, 2024)), "1H2S");
  EXPECT_EQ(StoredHeader(spouse).Number(field::Relationship), 2);
  EXPECT_EQ(StoredHeader(spouse).partnerId, head);
}

// The steps build on each other. A stated role is taken only if the place is free: client 3 cannot
// be the spouse while client 2 is, but can in the last step, after client 2 has become a
// dependant. The only head stays head whatever the header says.
TEST_F(FamFile, RolesFollowTheHeadersButHeadAndSpouseStayUnique) {
  NewClient();
  for (const MemberRole role : {ROLE_SPS, ROLE_DEP_HH}) NewClient(1, role);
  const struct {
    int client;
    MemberRole stated;
    const char* roles;
  } steps[] = {
      {1, ROLE_DEP_HH, "1H"},      {2, ROLE_HH, "1H2S"},       {3, ROLE_SPS, "1H2S3d"},
      {3, ROLE_DEP_SPS, "1H2S3s"}, {2, ROLE_DEP_HH, "1H2d3s"}, {3, ROLE_SPS, "1H3S2d"},
  };
  for (const auto& step : steps) {
    ChangeHeader(step.client, 2024, [&](PermRecHeader& header) { header.roleCode = step.stated; });
    EXPECT_EQ(Roles(*CFamFile::Load(1, 2024)), step.roles);
  }
}

TEST_F(FamFile, PathsAndYearsFollowTheDataFolder) {
  data_.Write("T1/2027/x", "");
  data_.Write("T1/1999/x", "");
  data_.Write("T1/12/x", "");
  // The folder 12 is no year and is passed over. With no year folders at all, as for T2, the range
  // is the session year and the ten before it.
  EXPECT_THAT(g_pCKVFileDir->GetYearRange(), testing::FieldsAre(1999, 2027));
  EXPECT_THAT(CKVFileDir(data_.Path(), RT_T2, 2024).GetYearRange(), testing::FieldsAre(2014, 2024));
  EXPECT_EQ(CKVFileDir("a\\b", RT_T5013, 2024).FamilyPath(12, 2005), "a/b/T5013/2005/12.s05");
  EXPECT_EQ(CKVFileDir("a", RT_T3, 1998).FamilyPath(12, 2097), "a/T3/1997/12.t97");
}

TEST_F(FamFile, AuditEventsAreAppended) {
  KVAudit_RecordEvent(AuditEvent::kMemberSaved, 1, 2, '\0', 0x12, "OK");
  KVAudit_RecordEvent(AuditEvent::kMemberSaved, 1, 3, 'C', 0, "err=2d");
  // The second event follows the first in the log. A plan of zero is written as a hyphen, and the
  // status as eight hexadecimal digits.
  EXPECT_THAT(data_.Read("T1/audit.log"),
              testing::MatchesRegex("[0-9]+ event=3 family=1 client=2 plan=- status=00000012 OK\n"
                                    "[0-9]+ event=3 family=1 client=3 plan=C status=0+ err=2d\n"));
}

}  // namespace
}  // namespace kvw1z
