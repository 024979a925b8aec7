/*
 * Checks the permanent record that CreateMemberRecord builds for a new client: header codes
 * derived from the links to a relative, the client's own facts, and the family file it lands in.
 * The fixture opens a family that has only a head, whose header is the source of the copied codes.
 * Results are read from the family in memory or, through Create, from the committed file.
 */
#include "keywords/records/member_creation.h"

#include <gtest/gtest.h>

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/record_body.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr int kHead = 1;
constexpr int kNew = 2;

class MemberCreation : public testing::Test {
 protected:
  MemberCreation() {
    // The head's last name is 24 characters, longer than the new member's 14, so any remainder of
    // a copied name would show.
    PermRecHeader head = PermRecHeader::Blank();
    head.SetText(field::LastName, "Bellefeuille-Archambault");
    head.SetText(field::Kw702, "2");
    head.SetText(field::Language, "2");
    head.SetText(field::Province, "6");
    family_.AddMember({kHead, kHead, ROLE_HH}, std::string(head.Bytes()));
  }

  // The record as it has been committed.
  std::string Create(MemberLinks links) {
    EXPECT_EQ(CreateMemberRecord(family_, client_, links), FlatError::kNone);
    // The file id is read after the creation, because a client without links moves family_ to
    // another file.
    const CFamFile stored = CFamFile::Load(family_.GetFileId(), 2024).value();
    return std::string(stored.GetMemberById(kNew)->GetPermRec());
  }

  TestSession session_{RT_T1, 2024};
  CFamFile family_ = CFamFile::OpenForChange(kHead, 2024).value();
  KvDbRec_t client_{.clientNum = kNew, .fileId = kHead, .role = ROLE_DEP_HH, .timeValue = 77};
};

TEST_F(MemberCreation, TheHeaderCodesFollowTheKindOfMember) {
  const struct {
    MemberLinks links;
    // For the spouse, "021206 2" reads 02, 1, 2, 06 and blank-2: 702 is the opposite of the head's
    // 2, while 704 and 703 are copied and the province padded to 06.
    const char* codes;  // 701 (2), 702, 704, 703 (2), 705 (2)
    int partnerId;
    int parentId;
  } cases[] = {
      {{.spouseOf = kHead}, "021206 2", kHead, 0}, {{.spouseOf = -kHead}, "07120615", kHead, 0},
      {{.parentId = kHead}, "01 206  ", 0, kHead}, {{.parentId = 99}, "01      ", 0, 99},
      {{.spouseOf = 99}, "   10101", 0, 0},
  };
  // A negative spouseOf still links to the head but gives the codes 07 and 15. Of two ids that are
  // not in the family, the parent's is kept as 99 and the partner's becomes 0.
  for (const auto& c : cases) {
    // The cases share one family, so each needs a number of its own; the first creates member 3.
    ++client_.clientNum;
    ASSERT_EQ(CreateMemberRecord(family_, client_, c.links), FlatError::kNone);
    const auto header = PermRecHeader::Read(family_.GetMemberById(client_.clientNum)->GetPermRec());
    EXPECT_EQ(header.Bytes().substr(104, 8), c.codes);
    EXPECT_EQ(header.partnerId, c.partnerId);
    EXPECT_EQ(header.linkedClientId, c.parentId);
  }
  EXPECT_NE(family_.GetMemberById(kHead), nullptr);
}

TEST_F(MemberCreation, TheRecordHasTheClientsFactsAndNothingOfTheRelativesName) {
  client_.lastName = "Desjardins-Roy";
  client_.firstName = "Ann";
  client_.birthDate = 19650307;
  const std::string record = Create({.spouseOf = kHead});
  const auto header = PermRecHeader::Read(record);
  // 150 bytes is the header alone, with no body after it.
  EXPECT_EQ(record.size(), 150u);
  EXPECT_EQ(header.Text(field::LastName), "Desjardins-Roy");
  EXPECT_EQ(header.Text(field::FirstName), "Ann");
  EXPECT_EQ(header.Text(field::Sin), "000-000-000");
  EXPECT_EQ(header.Text(field::BirthDate), "07-03-1965");
  // The stamp is the client's timeValue, 77 in the fixture.
  EXPECT_EQ(header.recordStamp, 77);
  EXPECT_EQ(header.saveCounter, 0);
}

TEST_F(MemberCreation, AClientWithoutLinksGoesToItsOwnFamilyWithItsClientCode) {
  client_ = {.clientNum = kNew, .role = ROLE_HH, .account = "A-17"};
  // The code is right-aligned in 12 places: eight blanks and the four characters of A-17.
  EXPECT_EQ(PermRecBody(Create({})), BuildKwRecord(12833, "        A-17"));
  EXPECT_EQ(family_.GetFileId(), kNew);
}

}  // namespace
}  // namespace kvw1z
