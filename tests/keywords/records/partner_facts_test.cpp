/*
 * Stores a head's permanent and year records in an open family, loads the partner facts as another
 * member and checks the global that the loader fills. StoreHead has to come before FactsFor, since
 * a load takes what the family holds at that moment. The last case goes another way: it commits
 * the family and asks HeadKw7001Is16 directly.
 */
#include "keywords/records/partner_facts.h"

#include <gtest/gtest.h>

#include "keywords/store/client_ctx.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "support/conversion_fixture.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr int kHead = 1;
constexpr int kSpouse = 2;
constexpr int kChild = 3;

// The family stays open for change throughout, as it does in an update.
class Relatives : public testing::Test {
 protected:
  Relatives() {
    family_.AddMember({kHead, kHead, ROLE_HH}, "");
    family_.AddMember({kSpouse, kHead, ROLE_SPS}, "");
    family_.AddMember({kChild, kHead, ROLE_DEP_HH}, "");
  }

  void StoreHead(const Recs& permanent, const Recs& year, const char* province = "6") {
    PermRecHeader header = PermRecHeader::Read("");
    header.SetText(field::Sin, "130-692-544");
    header.SetText(field::BirthDate, "07-03-1965");
    header.SetText(field::MaritalStatus, "2");
    header.SetText(field::Kw702, "2");
    header.SetText(field::Province, province);
    CFamMemAllData& head = *family_.GetMemberById(kHead);
    head.WriteRec(kRecPermanent, 0, std::string(header.Bytes()) + BodyOf(permanent));
    head.WriteRec(kRecYear, 0, YearRecHeader().Bytes() + BodyOf(year));
  }

  // The result is a reference to the global, so the next call changes what an earlier reference
  // shows. Check the facts of one load before starting another.
  const PartnerFacts& FactsFor(int memberId, MemberRole role) {
    ClientCtxReset();
    g_ClientCtx = {.memberId = memberId, .headId = kHead, .spouseId = kSpouse, .memberClass = role};
    LoadPartnerFacts();
    return g_PartnerFacts;
  }

  // These are built in this order and destroyed in reverse. current_ takes family_ and so has to
  // be declared behind it.
  TestSession session_{RT_T1, 2024};
  CFamFile family_ = CFamFile::OpenForChange(kHead, 2024).value();
  CurrentFamily current_{family_};
};

TEST_F(Relatives, ASpouseSeesTheHeadsHeaderAndYear) {
  // Of the two 13990 only the second, 15, lies in 14 to 16, so the search must go past the first.
  // The 10 in 12508 starts with a 1 but is neither 1 nor 2.
  StoreHead({{1019, "H2X 1Y4 and more"}}, {{701, "7"}, {13990, "1"}, {13990, "15"}, {12508, "10"}});
  const PartnerFacts& facts = FactsFor(kSpouse, ROLE_SPS);
  EXPECT_EQ(facts.partnerId, kHead);
  // 2024 less the birth year 1965.
  EXPECT_EQ(facts.partnerAge, 59);
  EXPECT_EQ(facts.partnerSin, "130-692-544");
  EXPECT_EQ(facts.partner701, 7);
  EXPECT_EQ(facts.partner702, 2);
  EXPECT_EQ(facts.text1019, "H2X 1Y4");
  EXPECT_TRUE(facts.has13990or14056 && facts.kw13990Is14to16);
  EXPECT_FALSE(facts.kw12508Is1or2 || facts.has13413);
}

TEST_F(Relatives, ADependantSeesOnlyTheHeadsPermanentBody) {
  StoreHead({{1019, "H2X 1Y4"}}, {{14431, "1"}});
  const PartnerFacts& facts = FactsFor(kChild, ROLE_DEP_HH);
  EXPECT_EQ(facts.text1019, "H2X 1Y4");
  EXPECT_EQ(facts.partnerSin, "");
  // The same 14431 in the year sets this flag for a spouse in row 2 of the next test.
  EXPECT_FALSE(facts.partnerFlag);
}

TEST_F(Relatives, TheFlagsAreReadAfreshForEachLoad) {
  // Rows 1 and 4 expect false right after a row that set a flag, so a value left over from the
  // earlier load would show. A trailing space keeps "1 " from counting as 1, and a 14551 of 5
  // takes away the flag that a 12100 of 4 gives alone in row 3.
  const struct {
    Recs permanent;
    Recs year;
    bool partnerFlag;
    bool statusFlag;
  } cases[] = {
      {{{14431, "1"}}, {{12100, "4"}, {14551, "5"}}, true, true},
      {{}, {{14431, "1 "}, {14432, "1"}}, false, false},
      {{}, {{14431, "1"}}, true, true},
      {{}, {{12100, "4"}}, true, false},
      {{}, {{12100, "4"}, {14551, "5"}}, false, false},
  };
  for (const auto& c : cases) {
    StoreHead(c.permanent, c.year);
    const PartnerFacts& facts = FactsFor(kSpouse, ROLE_SPS);
    EXPECT_EQ(facts.partnerFlag, c.partnerFlag) << "row " << &c - cases;
    EXPECT_EQ(facts.statusFlag, c.statusFlag) << "row " << &c - cases;
  }
}

TEST_F(Relatives, Keyword7001OfTheHeadIsReadWhileTheFamilyIsLocked) {
  // The literal with \xFB is split because a hex escape would otherwise take in the digits 16 as
  // well.
  const struct {
    const char* text;
    const char* province;
    bool is16;
  } cases[] = {
      {"16", "12", true},
      {"16 x", "18", true},
      {"\xFB"
       "16",
       "1", true},
      {"16", "13", false},
      {"16\xF1  x", "1", false},
      {"1", "1", false},
  };
  for (const auto& c : cases) {
    StoreHead({{7001, c.text}}, {}, c.province);
    ASSERT_EQ(family_.Commit(), FlatError::kNone);
    EXPECT_EQ(HeadKw7001Is16(kChild), c.is16) << "row " << &c - cases;
  }
  // No member has the id 99, and the answer is then false.
  EXPECT_FALSE(HeadKw7001Is16(99));
}

}  // namespace
}  // namespace kvw1z
