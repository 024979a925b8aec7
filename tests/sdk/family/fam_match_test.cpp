#include "sdk/family/fam_match.h"

#include <gmock/gmock.h>

namespace kvw1z {
namespace {

const KvDbRec_t kAnn{.clientNum = 1,
                     .role = ROLE_HH,
                     .timeValue = 7,
                     .lastName = "Archambault",
                     .firstName = "Ann",
                     .sin = 130692544,
                     .birthDate = 19650307,
                     .account = "ARCH-1"};

TEST(FamMatchScore, AddsUpWhatTwoRecordsShare) {
  const struct {
    void (*change)(KvDbRec_t&);
    int score;
  } cases[] = {
      {[](KvDbRec_t&) {}, 75},
      {[](KvDbRec_t& a) { a.lastName = "ARCHAMBAUL", a.account = "arch-1"; }, 75},
      {[](KvDbRec_t& a) { a.clientNum = 2; }, 65},
      {[](KvDbRec_t& a) { a.sin = 0; }, 65},
      {[](KvDbRec_t& a) { a.birthDate = 0; }, 65},
      {[](KvDbRec_t& a) { a.timeValue = 8; }, 55},
      {[](KvDbRec_t& a) { a.firstName = "Anne"; }, 65},
      {[](KvDbRec_t& a) { a.account = ""; }, 65},
      {[](KvDbRec_t& a) { a.role = ROLE_SPS; }, 73},
      {[](KvDbRec_t& a) { a.role = ROLE_DEP_HH; }, -100},
      {[](KvDbRec_t& a) { a.sin = 1; }, -100},
      {[](KvDbRec_t& a) { a.sin = 1, a.role = ROLE_SPS; }, -100},
  };
  for (const auto& each : cases) {
    KvDbRec_t placed = kAnn;
    each.change(placed);
    EXPECT_EQ(FamMatchScore(placed, kAnn), each.score) << &each - cases;
  }
}

TEST(FamMatchScore, TwoChildrenAreNotOneForSharingARole) {
  const KvDbRec_t luc{
      .clientNum = 3, .role = ROLE_DEP_HH, .timeValue = 3, .firstName = "Luc", .sin = 3};
  KvDbRec_t other{
      .clientNum = 4, .role = ROLE_DEP_HH, .timeValue = 4, .firstName = "Zoe", .sin = 4};
  EXPECT_EQ(FamMatchScore(luc, other), -100);
  other.firstName = "Luc";  // the same child, whose SIN was corrected
  EXPECT_EQ(FamMatchScore(luc, other), 25);
}

TEST(FamBestMatches, TiesGoToTheLowerIndexAndNobodyIsGivenTwice) {
  const std::vector<KvDbRec_t> three(3, kAnn);
  const std::vector<KvDbRec_t> two(2, kAnn);
  EXPECT_THAT(FamBestMatches(three, two), testing::ElementsAre(0U, 1U, std::nullopt));
}

}  // namespace
}  // namespace kvw1z
