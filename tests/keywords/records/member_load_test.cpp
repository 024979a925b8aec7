/*
 * Checks what a member's load puts into the value table: records read from file, values rolled
 * forward from last year, defaults by return type, and the period of the return. StoredClient
 * holds a client on file, so a test writes raw records or saves values, loads again, and inspects
 * the table through Dump or KwExists. Load and TryLoad take the plan first, 0 for the return
 * itself, and then the member.
 */
#include "keywords/records/member_load.h"

#include <gtest/gtest.h>

#include "keywords/records/body_load.h"
#include "keywords/records/return_period.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/header_keywords.h"
#include "sdk/session/session.h"
#include "sdk/text/dates.h"
#include "support/file_faults.h"
#include "support/stored_client.h"

namespace kvw1z {
namespace {

// A damaged record must fail the load, since a load that skipped it would let the next save write
// the loss to file.
TEST(MemberLoad, FailsRatherThanLoseARecord) {
  StoredClient client;
  EXPECT_EQ(client.TryLoad(0, 999).error, "Client 999 does not exist in family");

  // One byte less than the header, and one byte more than header and full body together.
  for (const size_t size : {kYearHeaderSize - 1, kYearHeaderSize + kYearBodyCapacity + 1}) {
    client.WriteRecord(kRecYear, std::string(size, '\1'));
    EXPECT_FALSE(client.TryLoad()) << size;
  }

  // One link more than there are slots, so the linked value in 5101 has an owner that could not be
  // given one.
  Recs tooManyLinks(kMaxLinkSlots + 1, {5005, "x"});
  tooManyLinks.insert(tooManyLinks.end(), {{9988, "1"}, {5101, "linked"}, {9989, ""}});
  client.WriteYearBody(tooManyLinks);
  EXPECT_FALSE(client.TryLoad());

  // The load of a plan fails as well, because it reads the same permanent record. This comes last,
  // since it spoils the client for further loads.
  client.WriteRecord(kRecPermanent, client.Record(kRecPermanent).substr(0, kPermHeaderSize - 1));
  EXPECT_FALSE(client.TryLoad(1));
}

TEST(MemberLoad, ReadsThePermanentBodyToItsLastByte) {
  StoredClient client;
  // A record takes three bytes besides its text, so 50 records of 154 characters make 50 x 157 =
  // 7850 bytes, which the next line holds against the capacity.
  const Recs records(50, {5002, std::string(154, 'x')});
  ASSERT_EQ(BodyOf(records).size(), kPermBodyCapacity);
  client.WriteRecord(kRecPermanent, client.Record(kRecPermanent) + BodyOf(records));
  client.Load();
  ASSERT_EQ(Values(5002).size(), 50U);
  EXPECT_EQ(Values(5002).back().value.size(), 154U);
}

// With no 701 in a body, header status 00 and relationship 15 give 07. Once the year body has
// records for 701 and 703, their texts are taken as stored, without a leading zero.
TEST(MemberLoad, TakesMaritalStatusAndProvinceFromTheBodyOverTheHeader) {
  StoredClient client;
  PermRecHeader header = client.PermHeader();
  header.SetText(field::Relationship, "15");
  header.SetText(field::MaritalStatus, "00");
  client.WritePermHeader(header);
  client.Load();
  EXPECT_EQ(Dump({701, 703}), (Texts{"701 1.1:0=07", "703 1.1:0=01"}));

  client.WriteYearBody({{701, "3"}, {703, "2"}});
  client.Load();
  EXPECT_EQ(Dump({701, 703}), (Texts{"701 1.1:0=3", "703 1.1:0=2"}));
}

TEST(BodyLoad, GivesCodeOneToAValueStoredWithoutItsCode) {
  const StoredClient client;
  // Record 9951 has no row of its own; it becomes column 1 of the 5003 before it. "5" lacks a
  // second part altogether, while "7 " has an empty one.
  const std::string body = BodyOf({{5003, "5"}, {9951, "6"}, {5003, "7 "}, {5003, "8 3"}});
  // The first argument decides about the empty second part: with 1010 "7 " stays without a
  // companion, with 1011 it gets code 1.
  ASSERT_TRUE(ReadKwRecBuffer(1010, body, kYearBodyCapacity));
  EXPECT_EQ(Dump({5003}),
            (Texts{"5003 1.1:0=5|1", "5003 1.1:1=6", "5003 2.1:0=7", "5003 3.1:0=8|3"}));
  KwTableClear();
  ASSERT_TRUE(ReadKwRecBuffer(1011, body, kYearBodyCapacity));
  // The third entry, because the column value takes the second place.
  EXPECT_EQ(Dump({5003})[2], "5003 2.1:0=7|1");
}

// The client of 2024, who had a value in 2023.
void StartFromLastYear(StoredClient& client) {
  client.Load();
  Put(5001, "last year");
  client.Save();
  client.MoveToYear(2024);
}

// The value is written to the new year's file by the load itself, before any save, and only when
// the return is loaded, not a plan.
TEST(RollForward, CommitsLastYearsRecordOnceAndOnlyForTheReturn) {
  StoredClient client(RT_T1, 2023);
  StartFromLastYear(client);
  client.Load(1);
  EXPECT_FALSE(KwExists(5001));

  client.Load();
  EXPECT_EQ(GetKwText(5001), "last year");
  EXPECT_EQ(client.YearBody(), (Recs{{703, "01"}, {5001, "last year"}}));

  // Once the values have been deleted and saved, the next load must not fetch them from last year
  // again.
  Put(703, "");
  Put(5001, "");
  client.Save();
  EXPECT_EQ(client.YearBody(), Recs{});
  client.Load();
  EXPECT_FALSE(KwExists(5001));
}

// A load hit by a file error may fail, or succeed with last year's value, but must not succeed
// without it: the new year would then look complete and the value would be lost.
TEST(RollForward, NeverSucceedsWithoutLastYearsValues) {
  // Strikes the first file operation, then the second, and so on, until a load ends before its
  // turn comes and nothing is struck.
  for (int nth = 1, struck = 1; struck; ++nth) {
    StoredClient client(RT_T1, 2023);
    StartFromLastYear(client);
    // Set up after the preparation, so that only the operations of the load are counted.
    const FileFault fault(FaultKind::kError, nth);
    const bool loaded = static_cast<bool>(client.TryLoad());
    EXPECT_TRUE(!loaded || KwExists(5001)) << nth;
    struck = fault.Struck();
  }
}

// Last year's values are taken while the new year's record is still untouched: a newer data
// version, a status or a record 9990 prevents it. Summary code 1 prevents it when it is dated 2023
// but not when it is dated 2024.
TEST(RollForward, TakesOnlyANewRecordOfAClientWhoStillFiles) {
  const struct {
    const char* name;
    YearRecHeader own;
    Recs body;
    int summaryCode, summaryYear;
    bool rolls;
  } cases[] = {
      {"same version", {.dataVersion = 4023}, {}, 0, 0, true},
      {"newer version", {.dataVersion = 4024}, {}, 0, 0, false},
      {"version 1701", {.dataVersion = 1701}, {}, 0, 0, false},
      {"status word", {.status = 2}, {}, 0, 0, false},
      {"record 9990", {}, {{9990, "1 2 3 4 5 6"}}, 0, 0, false},
      {"code 1 of last year", {}, {}, 1, 2023, false},
      {"code 1 of this year", {}, {}, 1, 2024, true},
  };
  for (const auto& c : cases) {
    StoredClient client(RT_T1, 2023);
    StartFromLastYear(client);
    PermRecHeader header = client.PermHeader();
    header.SetSummaryCode(c.summaryCode);
    header.SetSummaryYear(c.summaryYear);
    client.WritePermHeader(header);
    // Written after the move to 2024, so it replaces the record of the new year and leaves last
    // year's values in place.
    client.WriteRecord(kRecYear, c.own.Bytes() + BodyOf(c.body));
    client.Load();
    EXPECT_EQ(KwExists(5001), c.rolls) << c.name;
  }
}

// A member alone in the family gets 1016, 1019 and a 7001 of 1. With a spouse in the family the
// head loses 1019 and has 7001 blank, and the spouse gets none of the three.
TEST(ClientDefaults, T1OfficeDefaultsNeedAMemberWithoutLinks) {
  StoredClient client;
  client.Load();
  EXPECT_EQ(Dump({1016, 1019, 7001}), (Texts{"1016 1.1:0=", "1019 1.1:0=", "7001 1.1:0=1"}));
  EXPECT_TRUE(g_ClientCtx.singleMemberFamily);
  // Otherwise the saved 1 would come back from the file and hide what the load itself puts there.
  Put(7001, "");
  client.Save();

  const int spouse = client.AddSpouse();
  client.Load();
  EXPECT_EQ(Dump({1016, 1019, 7001}), (Texts{"1016 1.1:0=", "7001 1.1:0="}));
  EXPECT_FALSE(g_ClientCtx.singleMemberFamily);
  EXPECT_EQ(g_PartnerFacts.partnerId, spouse);

  client.Load(0, spouse);
  EXPECT_EQ(Dump({1016, 1019, 7001}), Texts{});
}

// Born on 31-12-2006, a client turns 18 on the last day of 2024; born a day later, not within the
// year. Province 1 and a 12574 of 2 are needed as well.
TEST(ClientDefaults, AdultsOfQuebecAreAskedFor13413) {
  const struct {
    const char *birthDate, *province, *kw12574;
    bool asked;
  } cases[] = {{"31-12-2006", "1", "2", true},
               {"01-01-2007", "1", "2", false},
               {"31-12-2006", "2", "2", false},
               {"31-12-2006", "1", "3", false}};
  StoredClient client;
  for (const auto& c : cases) {
    client.Load();
    Put(108, c.birthDate);
    Put(703, c.province);
    Put(12574, c.kw12574);
    // The default is decided during a load, so the facts have to be on file first. One client
    // serves the cases, and each case overwrites all three facts.
    client.Save();
    client.Load();
    EXPECT_EQ(KwExists(13413), c.asked) << c.birthDate << ' ' << c.province << ' ' << c.kw12574;
  }
}

// The second load finds a client already saved, so the emptied 20080 stays away instead of
// returning as 01. Now 26901 and 27325 appear, which the new client did not have.
TEST(ClientDefaults, CorporationGetsItsJurisdictionsOnlyWhenNew) {
  StoredClient client(RT_T2);
  client.Load();
  EXPECT_EQ(Dump({20080, 20120, 20500, 26901, 27325}),
            (Texts{"20080 1.1:0=01", "20120 1.1:0=1", "20120 2.1:0=01", "20500 1.1:0="}));
  Put(20080, "");
  Put(20120, "2", {2});
  Put(20500, "1");
  client.Save();
  client.Load();
  EXPECT_EQ(Dump({20080, 26901, 27325}), (Texts{"26901 1.1:0=", "27325 1.1:0=2"}));
}

TEST(ClientDefaults, NewTrustAndNewPartnership) {
  {
    StoredClient trust(RT_T3);
    trust.Load();
    EXPECT_EQ(Dump({30003, 30010, 30012, 30039}),
              (Texts{"30003 1.1:0=", "30010 1.1:0=01", "30012 1.1:0=", "30039 1.1:0=01"}));
  }
  StoredClient partnership(RT_T5013);
  partnership.Load();
  EXPECT_EQ(Dump({20010, 20120, 27304}),
            (Texts{"20010 1.1:0=", "20120 1.1:0=1", "20120 2.1:0=01", "27304 1.1:0=01"}));
}

// Without a year end a corporation's period ends at day 0 and starts 371 days before it. From
// 30-06-2024, 366 days lead back to 30-06-2023 and five more to 25-06-2023. A trust's period
// starts at 30040 unless that equals the year end, in which case it covers the full year.
TEST(ReturnPeriod, FollowsTheYearEnd) {
  const struct {
    ReturnType type;
    Recs values;
    int start, end;
  } cases[] = {
      {RT_T2, {}, -371, 0},
      {RT_T2,
       {{20010, "30-06-2024"}},
       DateToDayNumber({25, 6, 2023}),
       DateToDayNumber({30, 6, 2024})},
      {RT_T5013, {}, DateToDayNumber({1, 1, 2024}), DateToDayNumber({31, 12, 2024})},
      {RT_T3,
       {{30003, "30-06-2024"}, {30040, "30-06-2024"}},
       DateToDayNumber({1, 7, 2023}),
       DateToDayNumber({30, 6, 2024})},
      {RT_T3,
       {{30003, "30-06-2024"}, {30040, "15-01-2024"}},
       DateToDayNumber({15, 1, 2024}),
       DateToDayNumber({30, 6, 2024})},
  };
  for (const auto& c : cases) {
    StoredClient client(c.type);
    client.Load();
    for (const auto& [kwNo, text] : c.values) Put(kwNo, text);
    // The load has already set the period for the cases without values; after a Put it must be
    // derived again.
    if (!c.values.empty()) DeriveReturnPeriod();
    // The index of the case is the distance from the start of the array, which works because c is
    // a reference into it.
    EXPECT_EQ(std::pair(g_PeriodStart, g_PeriodEnd), std::pair(c.start, c.end)) << &c - cases;
  }
}

}  // namespace
}  // namespace kvw1z
