// An update converts what an older program stored, and later updates leave it as it then is.
#include <gmock/gmock.h>

#include "keywords/records/reader/groups.h"
#include "support/host.h"
#include "support/old_record.h"
#include "support/test_session.h"

namespace kvw1z::host {
namespace {

using testing::ElementsAre;

// Each call makes a group of its own, so the two rows below that begin with a 21609 of 1 stay
// apart, and their 17 and 18 come back as two texts of 27938.
Recs Row(Recs recs) { return TableGroup("1", std::move(recs)); }

TEST(OldCorporation, KeepsEveryValueThatGoesIntoALinkedGroup) {
  const TestSession session(RT_T2, 2024);
  const Client corporation = CreateClient();
  // kExpected looks for each number from 10 to 29 once, so a text that is lost or lands under the
  // wrong keyword shows. The first group of kind 45 has no 23370 and gives no text: the 28 and 29
  // come from the other two.
  PlantYearRecord(
      corporation, 1016,
      Row({{20120, "2"}}) +
          Row({{21050, "5"},
               {21190, "10 1"},
               {21200, "1"},
               {21210, "11"},
               {26107, "12"},
               {21340, "13"}}) +
          Row({{25100, "4"}, {21730, "14"}, {22877, "15"}, {27202, "16"}}) +
          Row({{21609, "1"}, {21601, "A"}, {21602, "17"}}) +
          Row({{21609, "1"}, {21601, "B"}, {21602, "18"}}) +
          Row(Recs{{26956, "C"}} + LinkedGroup("", {{26958, "19 1"}, {26958, "20 3"}})) +
          Row({{27137, "1"}, {27140, "21"}}) + Row({{26994, "1"}, {27000, "22"}}) +
          Row({{27326, "16"}, {26749, "23"}, {28144, "5 2"}}) +
          Row({{27999, "1"}, {28005, "D"}, {28009, "24"}}) + Row({{27824, "1 E"}, {27825, "25"}}) +
          Row({{26596, "1"}, {26609, "26 9"}, {26610, "27 1"}}) +
          TableGroup("45", {{23350, "1"}, {23365, "2"}}) +
          TableGroup("45", {{23350, "1"}, {23365, "1"}, {23370, "28"}}) +
          TableGroup("45", {{23350, "1"}, {23365, "1"}, {23370, "29"}}));
  LoadAndSave(corporation);

  // The second part of a stored text, such as the 1 in "10 1", is not part of the text wanted
  // here. The one row of 26596 is wanted as two: its 26, stored with 9, under code 2, and its 27,
  // stored with 1, under code 1.
  const std::pair<const char*, std::vector<std::string>> kExpected[] = {
      {"26761", {"10"}},          {"26762", {"11"}},       {"28428", {"12"}},
      {"26767", {"13"}},          {"27290", {"14"}},       {"27346", {"15"}},
      {"27352", {"16"}},          {"27938", {"17", "18"}}, {"27369", {"19", "20"}},
      {"27140", {"21"}},          {"27000", {"22"}},       {"28673", {"23"}},
      {"28009", {"24"}},          {"27825", {"25"}},       {"26596(2)/26609", {"26"}},
      {"26596(1)/26610", {"27"}}, {"23300", {"28", "29"}}};
  for (const auto& [specifier, texts] : kExpected)
    EXPECT_EQ(TextsOf(corporation, specifier), texts) << specifier;
  ExpectSettled(corporation);
}

// Our code lists hold only the codes that our checks name; an old record keeps the others.
TEST(OldCorporation, KeepsTheCodesThatOurListsLack) {
  const TestSession session(RT_T2, 2024);
  const struct {
    int dataVersion;
    Recs recs;
    // Compared whole, not just by its text: "500 1000" must come back as the text 500 with the
    // companion 1000.
    Value kept;
  } cases[] = {
      {3515, {{28396, "541110"}}, {28396, "541110"}},
      {2825,
       Recs{{26903, "1"}} + LinkedGroup("", {{26904, "500 1000"}}),
       {26904, "500", 1, 1, "1000"}},
  };
  for (const auto& c : cases) {
    const Client corporation = CreateClient();
    PlantYearRecord(corporation, c.dataVersion, c.recs);
    LoadAndSave(corporation);
    EXPECT_THAT(ValuesOf(corporation, std::to_string(c.kept.kwNo)), ElementsAre(c.kept));
    ExpectSettled(corporation);
  }
}

TEST(NewCorporation, IsCompletedOnce) {
  const TestSession session(RT_T2, 2024);
  const Client corporation = CreateClient();
  Store(corporation, Insert("20120", "2"));  // column 1 is Quebec's
  Store(corporation, Kw("20600", "130692544") + Kw("21460", "2") + Kw("21460:1", "3") +
                         Kw("25100", "4") + Kw("22880", "Acme") + Kw("22890", "5"));
  LoadAndSave(corporation);

  // The nine digits that were sent come back with RC0001 behind them; the 27237 wanted next was
  // not sent at all.
  EXPECT_EQ(TextOf(corporation, "20600"), "130692544RC0001");
  EXPECT_THAT(TextsOf(corporation, "27237"), ElementsAre("1"));
  EXPECT_THAT(TextsOf(corporation, "21460"), ElementsAre("2", "3"));
  EXPECT_EQ(TextOf(corporation, "22890"), "5");
  ExpectSettled(corporation);
}

TEST(NewCorporation, TakesNothingThatTheNextLoadWouldLoseOrAddToItsName) {
  const TestSession session(RT_T2, 2024);
  const Client corporation = CreateClient();
  // The reply is not looked at: what counts is what the client then holds, whichever entries were
  // taken.
  Update(corporation, Kw("NAME", "Oak") + Kw("27362", "piece") + Kw("27363", "piece") +
                          Kw("25100", "10") + Kw("22880", "Acme") + Kw("22890", "5"));

  // The name must not have grown by the "piece" sent under 27362 and 27363.
  EXPECT_EQ(TextOf(corporation, "NAME"), "Oak");
  EXPECT_EQ(TextOf(corporation, "25100"), "10");
  // No LoadAndSave comes before this, so the first update alone must leave the client as later
  // ones keep it.
  ExpectSettled(corporation);
}

}  // namespace
}  // namespace kvw1z::host
