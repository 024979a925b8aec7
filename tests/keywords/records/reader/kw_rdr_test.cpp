/*
 * Drives whole readers over small bodies: a first pass, then the conversion with its rules and
 * group hooks, and at the end the flush of the buckets. TracingReader notes which hook runs, while
 * other cases hand their rules to TableReader. ReadAll has to run before UnconvertedKws and
 * UnplacedBuckets are asked, as these tell what the reading could not do.
 */
#include "keywords/records/reader/kw_rdr.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>

#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/groups.h"
#include "support/test_session.h"
#include "table_reader.h"

namespace kvw1z {
namespace {

using namespace std::string_literals;

class TracingReader : public KwRdr {
 public:
  using KwRdr::KwRdr;
  std::string trace;

 private:
  // A capital letter stands for a keyword that the session's list has for the year, a small one
  // for any other; P is the first pass and C the conversion.
  void PreScanRec() override { trace += 'P'; }
  void PreScanOtherRec() override { trace += 'p'; }
  void ConvertRec() override {
    // The trace comes first, and the Drop behind it still finds the record.
    static const RuleTable<TracingReader> kRules = {{1, {}, &TracingReader::TraceConversion},
                                                    {1, {}, Drop()}};
    kRules.Apply(*this);
  }
  void ConvertOtherRec() override { trace += 'c'; }
  void TraceConversion() { trace += 'C'; }
};

TEST(KwRdr, KeywordsOfOtherYearsAndUnknownOnesTakeTheOtherRules) {
  const TestSession session(RT_T1, 2024, "1\n2 years=..2020\n");
  TracingReader reader({BodyOf({{9998, ""}, {1, ""}, {9951, ""}, {2, ""}, {3, ""}}), 32000});
  ReadAll(reader);
  // Keyword 2 is listed up to 2020 and 3 not at all, so in 2024 both give small letters. The first
  // pass also notes the 9998, which makes pPpp; the conversion adds Ccc. The column 9951 gives no
  // letter in either.
  EXPECT_EQ(reader.trace, "pPppCcc");
}

TEST(KwRdr, ReadsCutAndOverlongRecordsAsFarAsTheyGo) {
  // A stored record is two bytes of keyword, the text and a zero byte. A keyword at the very end
  // with nothing behind it is no record, but a text that lacks its zero byte is read, and can have
  // records inserted behind it. The s suffix keeps the zero bytes inside the literals.
  const struct {
    std::string body;
    Recs out;
  } cases[] = {
      {"", {}},
      {BodyOf({{1, std::string(300, 'x')}, {2, "b"}}), {{1, std::string(254, 'x')}, {2, "b"}}},
      {BodyOf({{1, "a"}}) + "\x02\0"s, {{1, "a"}}},
      {"\x03\0cut"s, {{3, "cut"}, {4, "behind"}}},
  };
  for (const auto& c : cases) {
    TableReader reader({c.body, 32000}, {{3, {}, InsertBehind({{4, "behind"}})}});
    EXPECT_EQ(ReadAll(reader), c.out);
  }
}

// The record leaves as 3, so the rule for 3 meets it only when it returns from the bucket, and
// makes it 4. Its columns come back in reverse order, 9952 before 9951, and the 9988 moves with
// them.
TEST(KwRdr, AMovedRecordComesBackBehindTheBodyAndPassesTheRulesAgain) {
  const Recs in = {{1, "a"}, {9951, "1"}, {9952, "2"}, {9988, "7"}, {2, "b"}, {9951, "3"}};
  const Recs out = {{2, "b"}, {9951, "3"}, {4, "a"}, {9952, "2"}, {9951, "1"}, {9988, "7"}};
  EXPECT_EQ(Convert(in, {{1, {}, Do({Renumber(3), MoveToBucket(5)})}, {3, {}, Renumber(4)}}), out);
}

// Unlike the move in the conversion, this takes just the columns directly behind the record: the
// 9988 ends them, and the 9952 after it stays.
TEST(KwRdr, TheFirstPassCutsARecordOutWithItsColumns) {
  TableReader reader({{1, "a"}, {9951, "1"}, {9988, ""}, {9952, "2"}, {2, "b"}}, {});
  reader.preScanRules = {{1, {}, CutToBucket(5)}};
  EXPECT_EQ(ReadAll(reader), (Recs{{9988, ""}, {9952, "2"}, {2, "b"}, {1, "a"}, {9951, "1"}}));
}

TEST(KwRdr, ADroppedGroupLeavesOnlyItsOtherControlRecords) {
  Recs in = TableGroup("5", {{1, "a"}, {9951, "1"}, {9988, ""}, {2, "b"}, {9989, ""}});
  in.push_back({3, "c"});
  // Of what follows 1 "a" in its group only the 9989 is left; the column, the 9988 and the 9999 go
  // with the rest.
  EXPECT_EQ(Convert(in, {{1, {}, DropRestOfGroup()}}),
            (Recs{{9998, "5"}, {1, "a"}, {9989, ""}, {3, "c"}}));

  TableReader whole(in, {});
  whole.beginGroup = &KwRdr::DropGroup;
  EXPECT_EQ(ReadAll(whole), (Recs{{9989, ""}, {3, "c"}}));

  TableReader frame(TableGroup("5", {{1, "a"}}), {});
  // Takes away the 9998 and the 9999 alone, so what they held stays in the body without a group.
  frame.beginGroup = Do({&KwRdr::DropGroupStart, &KwRdr::DropGroupEnd});
  EXPECT_EQ(ReadAll(frame), (Recs{{1, "a"}}));
}

TEST(KwRdr, RulesSeeTheGroupThatTheyStandIn) {
  std::vector<std::vector<int>> seen;
  const auto look = [&](KwRdr& r) {
    seen.push_back({r.groupId, r.groupFirstKw, r.groupFirstValue, r.linkFirstKw, r.ruleCounter++});
  };
  Convert({{9998, "35"}, {1, "7"}, {9988, ""}, {2, ""}, {9989, ""}, {1, ""}, {9999, ""}, {1, ""}},
          {{{1, 2}, {}, look}});
  // Behind the 9999 the id and first keyword are 0 again, but the first value is still 7. The
  // counter starts over behind the 9989 and runs on past the 9999, hence 0, 1, 0, 1.
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{
                      {35, 1, 7, 0, 0}, {35, 1, 7, 2, 1}, {35, 1, 7, 0, 0}, {0, 0, 7, 0, 1}}));
}

TEST(KwRdr, WhatTheEndOfAGroupInsertsIsConvertedBeforeThatEnd) {
  TableReader reader({{9998, "1"}, {9999, ""}, {9998, "2"}, {9999, ""}}, {{1, {}, Renumber(2)}});
  reader.endGroup = [](KwRdr& r) {
    // The record goes in before the 9999 at which the reader stands, and the rule still reaches it
    // and makes it 2. The test for group 1 keeps the second group as it is.
    if (r.groupId == 1) r.Current().InsertBefore({{1, "new"}});
    return true;
  };
  EXPECT_EQ(ReadAll(reader), (Recs{{9998, "1"}, {2, "new"}, {9999, ""}, {9998, "2"}, {9999, ""}}));
}

// The body of 1 "a" and 3 "b" has 8 bytes; each edit of 1 brings it to 12, and the bucket
// needs 4 more behind it.
TEST(KwRdr, AnEditThatDoesNotFitIsUndoneWholeAndTheRestIsConverted) {
  const Recs in = {{1, "a"}, {3, "b"}};
  // 12 bytes do not fit a capacity of 12 but do fit 13, so one byte must stay over. 17 is those
  // 12, the bucket's 4 and that byte.
  const struct {
    Action edit;
    size_t room;
  } cases[] = {
      {Become(2, "abcde"), 13},
      {InsertBehind({{2, "b"}}), 13},
      {Do({Renumber(2), Drop(), InsertBehind({{2, "b"}})}), 13},
      {Do({Renumber(2), MoveToBucket(1), InsertBehind({{2, "b"}})}), 17},
  };
  for (const auto& c : cases) {
    const TableReader::Rules rules = {{1, {}, c.edit}, {3, {}, Renumber(4)}};
    TableReader fits(in, rules, c.room);
    ReadAll(fits);
    EXPECT_TRUE(fits.UnconvertedKws().empty()) << c.room;

    // Steps that had already worked, such as the Renumber, are taken back too: the record is 1 "a"
    // again, and it is the 1 that is reported.
    TableReader full(in, rules, 12);
    EXPECT_EQ(ReadAll(full), (Recs{{1, "a"}, {4, "b"}}));
    EXPECT_EQ(full.UnconvertedKws(), std::vector{1});
  }
}

// Bucket 1 holds 1 "a" from the first pass; the edit of 3 then does not fit.
TEST(KwRdr, AnUndoneEditGivesBackTheBucketsAsTheyWere) {
  const Action placeNumbered = [](KwRdr& r) { r.Buckets().PlaceNumbered(1, r.Current()); };
  const Action create = [](KwRdr& r) { r.Buckets().Create(1); };
  // Each change empties, replaces or fills bucket 1 before the insert, which needs 53 bytes where
  // the whole capacity is 20. The undo must therefore restore the bucket whatever was done to it
  // and in whichever order, so that "a" comes out exactly once.
  for (const Action& change : {placeNumbered, create, Do({placeNumbered, MoveToBucket(1)}),
                               Do({create, MoveToBucket(1)}), Do({MoveToBucket(1), create})}) {
    TableReader reader({{1, "a"}, {3, "b"}},
                       {{3, {}, Do({change, InsertBehind({{2, std::string(50, 'b')}})})}}, 20);
    reader.preScanRules = {{1, {}, CutToBucket(1)}};
    EXPECT_EQ(ReadAll(reader), (Recs{{3, "b"}, {1, "a"}}));
    EXPECT_EQ(reader.UnconvertedKws(), std::vector{3});
  }
}

// 1 "abc" has 6 bytes of the 11 there is room for. What went into the bucket, in either pass,
// leaves its room to the bucket; the 8 bytes of 5 "extra" take more than there is. The next reader
// refuses the bucket, and reads the record as it was stored.
TEST(KwRdr, ABucketTakesTheRoomOfWhatWentIntoItAndIsRefusedWhenItNeedsMore) {
  const Action extra = [](KwRdr& r) { r.Buckets().AddRec(1, {5, "extra"}); };
  for (const bool inPreScan : {false, true}) {
    const Action move = Do({Renumber(2), inPreScan ? CutToBucket(1) : MoveToBucket(1)});
    const auto make = [&](const Action& rule) {
      const TableReader::Rules rules = {{1, {}, rule}};
      auto reader = std::make_unique<TableReader>(Recs{{1, "abc"}},
                                                  inPreScan ? TableReader::Rules{} : rules, 12);
      // The same rule serves either pass; only the table that holds it differs.
      if (inPreScan) reader->preScanRules = rules;
      return reader;
    };
    const auto fits = make(move);
    EXPECT_EQ(ReadAll(*fits), (Recs{{2, "abc"}}));
    EXPECT_TRUE(fits->UnplacedBuckets().empty());

    const auto first = make(Do({move, extra}));
    // The 6 bytes of the record and 8 of the extra one exceed the 11, so the bucket is not placed.
    // Its number is then the only sign of the records it held.
    EXPECT_EQ(ReadAll(*first), Recs());
    EXPECT_EQ(first->UnplacedBuckets(), std::vector{1});

    const auto next = make(Do({move, extra}));
    // Has to come before the reading. The refused move also takes back the Renumber before it,
    // which is why 1 and not 2 is reported.
    next->Buckets().Refuse(1);
    EXPECT_EQ(ReadAll(*next), (Recs{{1, "abc"}}));
    EXPECT_EQ(next->UnconvertedKws(), std::vector{1});
    EXPECT_TRUE(next->UnplacedBuckets().empty());
  }
}

TEST(KwRdr, RulesThatFeedThemselvesStopAtTheRoomOfTheBody) {
  const auto breed = [](KwRdr& r) {
    // Each new 1 lies ahead of the walk, so the loop has no end of its own; only an insert that no
    // longer fits stops it.
    for (BodyRec rec : Walk::While(r.Current(), 1)) rec.InsertBehind({{1, ""}});
  };
  for (const Action& rule : {InsertBefore({{2, ""}}), CopyBehind(1), Action(breed)}) {
    TableReader reader({{1, ""}}, {{1, {}, rule}});
    ReadAll(reader);
    EXPECT_EQ(reader.UnconvertedKws(), std::vector{1});
  }
}

TEST(KwRdr, AnyBytesAreReadToAnEnd) {
  const TableReader::Rules rules = {
      {1, {}, MergeAmounts()},
      {2, {}, MoveToBucket(3, Merge::kByCode)},
      {3, {}, TurnIntoColumn(1)},
      {4, {}, WrapInLinkedGroup(1)},
      {5, {}, [](KwRdr& r) { r.Current().Start().ReplaceUpTo(r.Current(), {}); }},
  };
  const std::string pieces[] = {"\1\0"s, "\2\0"s, "\3\0"s, "\4\0"s,    "\5\0"s,    "\0"s,     "\0"s,
                                "1e308", " 7",    "\xF1&", "\x0E\x27", "\x0F\x27", "\xDF\x26"};
  // The fixed seed gives the same 500 bodies on every run, so a failure can be repeated. The zero
  // byte is listed twice in the pieces, which doubles its share and ends more records.
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    std::string body;
    while (body.size() < 150) body += pieces[random() % std::size(pieces)];
    TableReader reader({body, 400}, rules);
    EXPECT_LT(ReadAll(reader).size(), 200u);
  }
}

TEST(KwRdr, HoldsTwentyNineCodesAndHandsOnNineteen) {
  std::vector<int> codes(40);
  std::iota(codes.begin(), codes.end(), 1);
  KwRdr reader({});
  // Of the 40 codes given, those from the 30th on are not held, and only the first 19 are handed
  // on.
  reader.SetCodeList(codes);
  EXPECT_TRUE(reader.HoldsCode(29));
  EXPECT_FALSE(reader.HoldsCode(30));
  codes.resize(19);
  EXPECT_EQ(reader.GetCodeList(), codes);
}

TEST(KwRdr, OldT1RecordsLoseAZeroWithACaretInColumn1) {
  const Recs zero = {{12212, "5"}, {9951, "0^"}};
  // Each year has a limit of its own: 1530 is the last record changed in 2001, while in 2002 a
  // record of 1611 still is. Only the column goes; the 12212 before it keeps its amount.
  ExpectConversions(RT_T1, {
                               {"2001", 2001, 1530, zero, {{12212, "5"}}},
                               {"2001, newer", 2001, 1531, zero, kUnchanged},
                               {"an amount", 2001, 1530, {{12212, "5"}, {9951, "2^"}}, kUnchanged},
                               {"2002", 2002, 1611, zero, {{12212, "5"}}},
                               {"2003", 2003, 1530, zero, kUnchanged},
                           });
}

}  // namespace
}  // namespace kvw1z
