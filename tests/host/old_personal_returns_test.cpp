// An update converts what an older program stored, and later updates leave it as it then is.
#include <gmock/gmock.h>

#include "keywords/records/reader/groups.h"
#include "platform/kvwflat/record_headers.h"
#include "support/conversion_fixture.h"
#include "support/host.h"
#include "support/old_record.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

class OldPersonalReturn : public testing::Test {
 protected:
  void Convert(int dataVersion, const Recs& recs) {
    PlantYearRecord(client_, dataVersion, recs);
    Store(client_, "");
    ExpectSettled(client_);
  }

  TestSession session_{RT_T1, 2024};
  Client client_ = CreateClient();
};

// clang-format off
TEST_F(OldPersonalReturn, KeepsWhatMovesIntoLinkedGroups) {
  Convert(1900,
          TableGroup("1", Recs{{12002, "7"}, {13635, "Shop"}} +
                              LinkedGroup("2", {{13611, "5-123 MAIN ST"}, {13618, "a"}}) +
                              Recs{{12004, "5 1"}, {12727, "6 2"}}) +
          TableGroup("3", Recs{{13608, "Farm"}} +
                              LinkedGroup("4", {{13575, "7 3"}, {13577, "8"}})));
  EXPECT_THAT(ValuesOf(client_), IsSupersetOf<Value>({
      {13611, "123 MAIN ST", 2}, {14624, "5", 2}, {13618, "a"}, {17067, "5", 1, 1, "1"},
      {17071, "6", 1, 1, "2"}, {13608, "56"}, {14840, "Farm"}, {13656, "7", 1, 1, "9661"}, {13577, "8"}}));
}

TEST_F(OldPersonalReturn, KeepsTheValuesOfRetiredKeywords) {
  Convert(1000,
          TableGroup("35", {{12002, "1"}, {1040, "Main"}, {1045, "AB1"}, {12411, "b"}, {13341, "2"}}) +
          TableGroup("2", {{12860, "3"}, {12861, "2 Shop"}, {12862, "5"}}) +
          TableGroup("3", {{12309, "1"}, {12111, "6"}}) + TableGroup("3", {{12309, "2"}, {12111, "7"}}) +
          Recs{{13808, "c"}, {13866, "d"}, {13101, "8"}, {13490, "9"}, {12510, "10"}});
  EXPECT_EQ(TextOf(client_, "PERSON-NAME"), "Ann Tremblay");
  EXPECT_THAT(ValuesOf(client_), IsSupersetOf<Value>({
      {13611, "Main"}, {13616, "AB1"}, {13618, "b"}, {13599, "Shop"}, {13575, "5"}, {14095, "c"},
      {13997, "d"}, {13405, "9", 1, 1, "3"}, {13405, "8", 2, 1, "3"}, {13301, "10", 1, 1, "", 1}}));
  EXPECT_EQ(TextOf(client_, "13523(2)/13528"), "7");
}
// clang-format on

// A second row of the same kind displaces the first from its bucket before either is placed.
TEST_F(OldPersonalReturn, KeepsEveryRowOfAKindThatMovesBehindTheBody) {
  Convert(1000, TableGroup("2", {{12860, "3"}, {12862, "5"}}) +
                    TableGroup("2", {{12860, "4"}, {12862, "6"}}) +
                    TableGroup("2", {{12860, "7"}, {12862, "8"}}));
  EXPECT_THAT(TextsOf(client_, "13575"), ElementsAre("5", "6", "8"));
}

// At 1500, 14200 takes a code of 2: two bytes more, where the body has two bytes of room left.
// A record that an old program deleted takes room in the body, and none in the saved one.
TEST_F(OldPersonalReturn, LoadsAsItWasStoredWhatDoesNotFitTheBodyAndConvertsTheRest) {
  Recs recs = {{17008, "5"}, {kCtlDeleted, std::string(250, 'z')}};
  for (int row = 1; BodyOf(recs).size() < kYearBodyCapacity - 250; ++row)
    recs.push_back({13187, std::to_string(row) + std::string(200, 'x')});
  recs.push_back({13187, "y"});
  recs.push_back({14200, "100"});
  recs[recs.size() - 2].text.append(kYearBodyCapacity - 2 - BodyOf(recs).size(), 'y');
  ASSERT_EQ(BodyOf(recs).size(), kYearBodyCapacity - 2);

  Convert(1500, recs);
  EXPECT_EQ(TextOf(client_, "12487"), "5");
  EXPECT_THAT(ValuesOf(client_, "14200"), ElementsAre(Value{14200, "100", 1, 1, "1"}));
  EXPECT_EQ(TextsOf(client_, "13187").size(), recs.size() - 3);
  const std::string logged = session_.DataFolder().Read("Log/KV#EVENT.TXT");
  EXPECT_THAT(logged, HasSubstr("Client " + client_.number +
                                ": the conversion of keyword 14200 does not fit the record"));
  EXPECT_EQ(logged.find("keyword 14200"), logged.rfind("keyword 14200"));
}

// 13101 goes into a bucket that opens a row of 13404, 14 bytes in all, where the body has 14 bytes
// of room left, which it must not fill: with the 4 bytes that 13101 leaves, the row fits.
TEST_F(OldPersonalReturn, KeepsARowThatTakesTheRoomOfTheRecordsThatWentIntoIt) {
  Recs recs;
  for (int row = 1; BodyOf(recs).size() < kYearBodyCapacity - 450; ++row)
    recs.push_back({13187, std::to_string(row) + std::string(200, 'x')});
  recs.back().text.append(kYearBodyCapacity - 14 - 4 - BodyOf(recs).size(), 'y');
  recs.push_back({13101, "8"});
  ASSERT_EQ(BodyOf(recs).size(), kYearBodyCapacity - 14);

  Convert(1000, recs);
  EXPECT_THAT(ValuesOf(client_, "13405"), ElementsAre(Value{13405, "8", 1, 1, "3"}));
  EXPECT_EQ(TextsOf(client_, "13187").size(), recs.size() - 1);
}

// At 1020 13304 takes the code of the province, which the body's 703 gives when it has one: that
// 703 is in the store before the 13304 comes. One that comes behind it is not yet.
TEST(OldPersonalReturnOfAProvince, TakesTheProvinceFromTheRecordsBeforeIt) {
  const TestSession session(RT_T1, 2024);
  const struct {
    const char* headerProvince;
    const char* bodyProvince;  // none when empty
    const char* code;
    bool behind = false;  // the body's 703 comes behind 13304
  } cases[] = {{"", "1", "2"},  {"06", "1", "2"}, {"01", "06", "1"},
               {"01", "", "2"}, {"", "", "1"},    {"06", "1", "1", true}};
  for (const auto& c : cases) {
    const Client client = CreateClient();
    Store(client, Kw("PROVINCE", c.headerProvince));
    Recs recs = {{13304, "20"}};
    if (*c.bodyProvince) recs.insert(c.behind ? recs.end() : recs.begin(), {703, c.bodyProvince});
    PlantYearRecord(client, 1019, recs);
    LoadAndSave(client);
    EXPECT_THAT(ValuesOf(client, "13304"), ElementsAre(Value{13304, "20", 1, 1, c.code}))
        << c.headerProvince << " " << c.bodyProvince;
    ExpectSettled(client);
  }
}

// As above, but the edits before it leave the row of 13101 too little room: the body is read again
// with the records of that row as they were stored (13101 is no longer a keyword), from the store
// and the facts of the member as they were before the first reading.
TEST_F(OldPersonalReturn, ReadsABodyAgainFromWhatThereWasBeforeIt) {
  Recs recs = {{703, "1"}, {13861, "6"}, {13304, "20"}};
  for (int row = 1; BodyOf(recs).size() < kYearBodyCapacity - 450; ++row)
    recs.push_back({13187, std::to_string(row) + std::string(200, 'x')});
  recs.back().text.append(kYearBodyCapacity - 14 - 4 - BodyOf(recs).size(), 'y');
  recs.push_back({13101, "8"});
  ASSERT_EQ(BodyOf(recs).size(), kYearBodyCapacity - 14);

  Convert(1019, recs);
  EXPECT_THAT(ValuesOf(client_, "13304"), ElementsAre(Value{13304, "20", 1, 1, "2"}));
  EXPECT_THAT(TextsOf(client_, "13367"), ElementsAre("1"));
  EXPECT_THAT(TextsOf(client_, "13371"), ElementsAre("6"));
  EXPECT_EQ(TextsOf(client_, "13187").size(), recs.size() - 4);
  EXPECT_TRUE(ValuesOf(client_, "13405").empty());
  EXPECT_THAT(session_.DataFolder().Read("Log/KV#EVENT.TXT"),
              HasSubstr("the conversion of keyword 13101 does not fit the record"));
}

TEST_F(OldPersonalReturn, DoesNotDependOnTheClientBefore) {
  Convert(1000, {{12339, "2001"}, {12072, "5"}});
  client_ = CreateClient();
  Convert(1000, {{13861, "6"}});
  EXPECT_THAT(TextsOf(client_, "13367"), ElementsAre("1"));
}

TEST_F(OldPersonalReturn, GoesByTheProvinceOfTheHeader) {
  Store(client_, Kw("PROVINCE", "8") + Kw("12002", "23"));
  LoadAndSave(client_);
  EXPECT_EQ(TextOf(client_, "12002"), "17");
}

TEST_F(OldPersonalReturn, RowsWhoseMarksTheReaderHidesStayApart) {
  Store(client_, Insert("12070", "1") + Kw("12071", "2020") + Insert("12070", "2") +
                     Insert("12070", "3") + Kw("12071", "2022"));
  ExpectSettled(client_);
  EXPECT_THAT(ValuesOf(client_, "12071"),
              ElementsAre(Value{12071, "2020"}, Value{12071, "2022", 3}));
}

}  // namespace
}  // namespace kvw1z::host
