/*
 * Gathers records in numbered buckets and checks what reaches the reader's body. Nothing enters
 * body_ until a bucket is placed or flushed, and Placed reads the body back from its first record.
 */
#include "keywords/records/reader/buckets.h"

#include <gtest/gtest.h>

#include "keywords/records/reader/walks.h"
#include "support/conversion_fixture.h"

namespace kvw1z {
namespace {

class Buckets : public testing::Test {
 protected:
  Recs Placed() { return Walk::While(body_.First(), kAnyCode).Copy(); }
  Recs Flushed() {
    table_.FlushAll(body_.End());
    return Placed();
  }

  KwRdrBody body_{"", 32000};
  // Gives a bucket its header records by number; here bucket 5 alone has one.
  KwRdrBucketTbl table_{[](int number) { return number == 5 ? Recs{{9988, ""}} : Recs(); }};
};

TEST_F(Buckets, TheHighestNumberComesFirstWithItsHeader) {
  // Numbers 0 and 81 lie outside the table, and their records are dropped without an error. A text
  // of 100 characters is cut to 79.
  for (int number : {1, 80, 5, 0, 81}) table_.AddRec(number, {100 + number, ""});
  table_.AddRec(1, {2, std::string(100, 'x')});
  EXPECT_EQ(Flushed(),
            (Recs{{180, ""}, {9988, ""}, {105, ""}, {101, ""}, {2, std::string(79, 'x')}}));
}

TEST_F(Buckets, AmountsMergeByKeywordOrByCode) {
  for (const char* text : {"1 4", "2.5"}) table_.AddRec(2, {1, text}, Merge::kByKeyword);
  // 1 and 3 share code 4 and make 4.00, with the later companion "4x" kept; "2 5" has another code
  // and stays apart.
  for (const char* text : {"1 4", "2 5", "3 4x"}) table_.AddRec(1, {2, text}, Merge::kByCode);
  EXPECT_EQ(Flushed(), (Recs{{1, "3.50"}, {2, "4.00 4x"}, {2, "2 5"}}));
}

TEST_F(Buckets, AColumnIsAddedToItsOwnRecordAndToNoLaterOne) {
  // The reference stays good while more records are added to the bucket. Both later columns go to
  // record 1 and add up, 7 + 1 = 8.00, though record 2 came in between.
  const KwRdrBucketRef first = table_.AddRec(1, {1, "10"});
  table_.AddRecBehind(table_.AddRec(1, {2, "20"}), {9951, "5"});
  table_.AddRecBehind(first, {9951, "7"});
  table_.AddRecBehind(first, {9951, "1"});
  EXPECT_EQ(Flushed(), (Recs{{1, "10"}, {9951, "8.00"}, {2, "20"}, {9951, "5"}}));
}

// The flush places the spilled buckets that are left, in the order in which they were made.
TEST_F(Buckets, ASpilledBucketIsFoundByItsTagAndFlushedWithTheRest) {
  int kw = 0;
  for (int tag : {3, 4, 3, 9}) {
    table_.Create(7).tag = tag;
    table_.AddRec(7, {++kw, ""});
  }
  // Tag 3 has records 1 and 3, and the later one ends up in front. After this no bucket with tag 3
  // is left to place.
  table_.PlaceAllByTag(7, 3, body_.First());
  EXPECT_FALSE(table_.PlaceAtByTag(7, 3, body_.First()));
  EXPECT_TRUE(table_.Exists(7, 4));
  EXPECT_EQ(Flushed(), (Recs{{3, ""}, {1, ""}, {2, ""}, {4, ""}}));
}

TEST_F(Buckets, WithFourHundredSpilledTheBucketStaysInUse) {
  // Each Create spills the bucket before it, so tags 1 to 400 are spilled here. One more call
  // cannot spill tag 401 and hands that same bucket back.
  for (int tag = 1; tag <= 401; ++tag) table_.Create(7).tag = tag;
  EXPECT_TRUE(table_.Exists(7, 400));
  EXPECT_EQ(table_.Create(7).tag, 401);
}

TEST_F(Buckets, AKeptBucketIsPlacedByNameAgainAndNeverFlushed) {
  table_.Create(1, /*keep=*/true).name = "Acme";
  table_.AddRec(1, {1, "a"});
  // Names match whatever their case, and placing a kept bucket does not empty it.
  EXPECT_TRUE(table_.PlaceAtByName("ACME", body_.End()));
  EXPECT_TRUE(table_.PlaceAtByName("acme", body_.End()));
  EXPECT_FALSE(table_.PlaceAtByName("other", body_.End()));
  EXPECT_EQ(Flushed(), (Recs{{1, "a"}, {1, "a"}}));
}

}  // namespace
}  // namespace kvw1z
