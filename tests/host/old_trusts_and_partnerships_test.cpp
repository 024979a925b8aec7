// An update converts what an older program stored, and later updates leave it as it then is.
#include <gmock/gmock.h>

#include "keywords/records/reader/groups.h"
#include "platform/kvwutil/kvwutil.h"
#include "support/host.h"
#include "support/old_record.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;

TEST(OldTrust, KeepsEveryConvertedValue) {
  const TestSession session(RT_T3, 2024);
  const Client trust = CreateClient();
  PlantYearRecord(
      trust, 2212,
      TableGroup("1", Recs{{12002, "7"}, {13635, "Shop"}} + LinkedGroup("2", {{13611, "Main"}}) +
                          Recs{{12004, "5 1"}, {12004, "6 2"}}) +
          TableGroup("3", {{30138, "6"}, {30143, "T12-3456-78"}, {30382, "2"}}) +
          TableGroup("4", {{30667, "4 Own text"}}) + Recs{{30194, "10 2"}, {30194, "20 1"}});
  LoadAndSave(trust);

  EXPECT_EQ(TextOf(trust, "13611"), "Main");
  // The two records of 12004 become two values, in the order in which they were stored.
  EXPECT_THAT(TextsOf(trust, "17067"), ElementsAre("5", "6"));
  EXPECT_EQ(TextOf(trust, "30887"), "T12-3456-78");
  EXPECT_EQ(TextOf(trust, "30940"), "Own text");
  // The codes change with the conversion: 10, stored with 2, is found under code 11 of 30194 with
  // the companion 8, and 20, stored with 1, under code 14 with the companion 1.
  EXPECT_EQ(TextOf(trust, "30194(11)/30653(8)"), "10");
  EXPECT_EQ(TextOf(trust, "30194(14)/30655(1)"), "20");
  EXPECT_EQ(TextOf(trust, "RL16-SLIP-NUMBER"), "000000011");
  ExpectSettled(trust);
  // Asked for after ExpectSettled: had a later update numbered the slip again, the next free
  // number would be past 2.
  EXPECT_EQ(GetNextFreeRL16Number(), 2);
}

TEST(NewTrust, NumbersItsSlipOnce) {
  const TestSession session(RT_T3, 2024);
  const Client trust = CreateClient();
  Store(trust, Kw("30138", "1") + Kw("30382", "2"));
  LoadAndSave(trust);

  EXPECT_EQ(TextOf(trust, "RL16-SLIP-NUMBER"), "000000011");
  ExpectSettled(trust);
  EXPECT_EQ(GetNextFreeRL16Number(), 2);
}

TEST(OldPartnership, NumbersItsSlipsOnce) {
  const TestSession session(RT_T5013, 2024);
  const Client partnership = CreateClient();
  // The last case of the next test has only the first two of these groups and gets a 29161, so it
  // is the third group that brings the 29160.
  PlantYearRecord(partnership, 2711,
                  TableGroup("1", {{20120, "2"}}) + TableGroup("2", {{25100, "1"}}) +
                      TableGroup("3", {{29125, "1"}}));
  LoadAndSave(partnership);

  // A slip number is written with one more digit behind it: 1 as 000000011 and 2 as 000000022.
  // 29161 takes the first, and 3 is then the next one free.
  EXPECT_EQ(TextOf(partnership, "29161"), "000000011");
  EXPECT_EQ(TextOf(partnership, "29160"), "000000022");
  ExpectSettled(partnership);
  EXPECT_EQ(GetNextFreeRL15Number(), 3);
}

// These rules ask for a jurisdiction that another record of the same body gives, before them or
// behind them: the reader gathers the jurisdictions in its first pass, and asks nothing of the
// store.
TEST(OldBusinessReturn, TakesTheJurisdictionsOfEveryRecordOfItsBody) {
  const struct {
    ReturnType type;
    int taxYear;
    int dataVersion;
    Recs recs;
    // The first two cases hold the same records in either order and want the same value, 20140 of
    // 5 with the companion 10. In the third, the 30010 of 2 turns 30321 from 1 into 2.
    Value converted;
  } cases[] = {
      // clang-format off
      {RT_T2, 2024, 1899, {{20120, "2"}, {20140, "5"}}, {20140, "5", 1, 1, "10"}},
      {RT_T2, 2024, 1899, {{20140, "5"}, {20120, "2"}}, {20140, "5", 1, 1, "10"}},
      {RT_T3, 2005, 1900, {{30010, "2"}, {30321, "1"}}, {30321, "2"}},
      {RT_T5013, 2024, 2711, TableGroup("1", {{20120, "2"}}) + TableGroup("2", {{25100, "1"}}),
       {29161, "000000011"}},
      // clang-format on
  };
  for (const auto& c : cases) {
    // The type and the year belong to the session, so each case opens its own, which ends with the
    // loop body before the next one starts.
    const TestSession session(c.type, c.taxYear);
    const Client client = CreateClient();
    PlantYearRecord(client, c.dataVersion, c.recs);
    LoadAndSave(client);
    EXPECT_THAT(ValuesOf(client, std::to_string(c.converted.kwNo)), ElementsAre(c.converted))
        << c.type;
    ExpectSettled(client);
  }
}

}  // namespace
}  // namespace kvw1z::host
