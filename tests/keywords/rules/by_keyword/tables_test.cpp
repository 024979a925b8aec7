// The rules as a host meets them on the shipped dictionaries: an entry is taken, or passed over.
#include <gtest/gtest.h>

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/applicability.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "sdk/session/session.h"
#include "support/sent_values.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr bool kTaken = true;
constexpr bool kPassedOver = false;

struct Case {
  int year;
  int kw;
  bool isTaken;
  // Sent first, in this order, and then comes the entry for kw. The order matters: after 14361
  // with "3" and a new one with "1", 14362 is passed over, although the "3" alone would let it in.
  std::vector<Sent> after;
};

void Expect(ReturnType type, const std::vector<Case>& cases) {
  // The first case gives the year to open, so the list must not be empty.
  TestSession session(type, cases.front().year);
  for (const Case& c : cases) {
    // The expectation below is one line for a whole table, so the trace names the case, counted
    // from 0.
    SCOPED_TRACE(testing::Message() << c.kw << " in " << c.year << ", case " << &c - cases.data());
    // Cases of the same year run in one session; reopening is needed just where the year changes,
    // which is why the tables keep a year together where they can.
    if (c.year != g_TaxYear) session.Reopen(c.year);
    // A date keyword takes nothing but a date.
    const bool isDate = GetKeywordDisplayType(FindKeywordIndex(c.kw)) == kTypeDate;
    // An entry refused for its text would look like one refused by its rule, so the text must suit
    // the type of the keyword.
    EXPECT_EQ(IsTakenAfter(c.after, New(c.kw, isDate ? "01-01-2024" : "1")), c.isTaken);
  }
}

TEST(RowRules, GoByWhatStandsInTheSameRow) {
  // With 703 at 1 and 15079 filled, 13096 is open until 12469 holds 2, which opens 13908 instead.
  // 16438 needs 15 in 16437, and a missing code closes it just as 16 does. For 16817 a 2 in the
  // new row is not enough while an earlier one holds 1.
  Expect(RT_T1, {
                    {2024, 14362, kTaken, {{14361, "3"}}},
                    {2024, 14362, kPassedOver, {{14361, "2"}}},
                    {2024, 14362, kPassedOver, {{14361, "3"}, New(14361, "1")}},
                    {2024, 13096, kTaken, {{703, "1"}, {15079, "100"}}},
                    {2024, 13096, kPassedOver, {{703, "1"}, {15079, "100"}, {12469, "2"}}},
                    {2024, 13908, kTaken, {{703, "1"}, {15079, "100"}, {12469, "2"}}},
                    {2024, 13908, kPassedOver, {{703, "2"}, {15079, "100"}, {12469, "1"}}},
                    {2024, 14261, kTaken, {{14260, "4"}}},
                    {2024, 14261, kPassedOver, {{14260, "4"}, {15661, "5"}}},
                    {2024, 16438, kTaken, {{16437, "15"}}},
                    {2024, 16438, kPassedOver, {{16437, "16"}}},
                    {2024, 16438, kPassedOver, {}},
                    {2024, 16817, kTaken, {{16816, "2"}}},
                    {2024, 16817, kPassedOver, {{16816, "1"}, New(16816, "2")}},
                });
  // 20551 needs 27036 as well as its code. 28938 is refused after one 28570 and taken after five;
  // the cases leave open at which count between them it changes.
  Expect(RT_T2,
         {
             {2024, 20551, kTaken, {{20530, "2"}, {27036, "1"}, {20560, "1"}}},
             {2024, 20551, kPassedOver, {{20530, "2"}, {20560, "1"}}},
             {2024, 22215, kTaken, {{20530, "4"}, {27036, "1"}}},
             {2024, 22215, kPassedOver, {{20530, "2"}, {27036, "1"}}},
             {2024,
              28938,
              kTaken,
              {{28570, "a"}, New(28570, "b"), New(28570, "c"), New(28570, "d"), New(28570, "e")}},
             {2024, 28938, kPassedOver, {{28570, "a"}}},
             {2024, 27795, kTaken, {{23200, "73"}}},
             {2024, 27795, kPassedOver, {{23200, "74"}}},
         });
  // The -5 added to the 5 is what closes 30706; the other values are the same.
  Expect(RT_T3, {
                    {2024, 30706, kTaken, {{12489, "2"}, {30616, "5"}}},
                    {2024, 30706, kPassedOver, {{12489, "2"}, {30616, "5"}, New(30616, "-5")}},
                });
}

TEST(YearRules, HoldInTheirYearsOnly) {
  // 14583 needs just the 3 of 12461 in 2016, while in 2017 it also needs a 12462, where 50 passes
  // and 100 does not. Code 78 opens 13576 in 2018; in 2019 it opens 16578 instead, and 31078 if
  // 14240 holds 1.
  Expect(RT_T1, {
                    {2016, 14583, kTaken, {{12461, "3"}}},
                    {2017, 14583, kPassedOver, {{12461, "3"}}},
                    {2017, 14583, kPassedOver, {{12461, "3"}, {12462, "100"}}},
                    {2017, 14583, kTaken, {{12461, "3"}, {12462, "50"}}},
                    {2014, 14934, kPassedOver, {{12461, "5"}}},
                    {2015, 14934, kTaken, {{12461, "5"}}},
                    {2018, 13576, kTaken, {{13607, "78"}}},
                    {2019, 13576, kPassedOver, {{13607, "78"}}},
                    {2019, 16578, kTaken, {{13607, "78"}}},
                    {2019, 16578, kPassedOver, {{13607, "77"}}},
                    {2019, 13759, kPassedOver, {{13607, "78"}, {14240, "1"}}},
                    {2019, 31078, kTaken, {{13607, "78"}, {14240, "1"}}},
                    {2019, 31078, kPassedOver, {{13607, "78"}}},
                });
  // Code 3 is already good in 2021, code 1 not before the 2022 case.
  Expect(RT_T2, {
                    {2021, 23096, kPassedOver, {{27420, "1"}}},
                    {2021, 23096, kTaken, {{27420, "3"}}},
                    {2022, 23096, kTaken, {{27420, "1"}}},
                });
  // No values are sent, so the year alone decides.
  Expect(RT_T5013, {{2016, 27334, kPassedOver, {}}, {2017, 27334, kTaken, {}}});
}

TEST(ReturnRules, GoByWhatStandsAnywhere) {
  // One 14222 other than 4 is enough to open 15507, and two 4s close it. The 4 in 12100 opens
  // 15201 in 2017, but a 5 in 14551 takes that away, and in 2018 the 4 no longer helps.
  Expect(RT_T1, {
                    {2024, 1019, kTaken, {}},
                    {2024, 1019, kPassedOver, {{7001, "16"}}},
                    {2024, 15507, kTaken, {{14222, "4"}, {15350, "1"}, New(14222, "1")}},
                    {2024, 15507, kPassedOver, {{14222, "4"}, New(14222, "4"), {15350, "1"}}},
                    {2017, 15201, kTaken, {{12100, "4"}}},
                    {2017, 15201, kPassedOver, {{12100, "4"}, {14551, "5"}}},
                    {2018, 15201, kPassedOver, {{12100, "4"}}},
                });
  // Both cases have 20507, so the jurisdiction in 20120 makes the difference.
  Expect(RT_T2, {
                    {2024, 27399, kTaken, {{20120, "3"}, {20507, "1"}}},
                    {2024, 27399, kPassedOver, {{20120, "2"}, {20507, "1"}}},
                });
  // 30923 needs the 2024 year and the 5 in 30068 together. A single 23 closes 31365, even with a
  // 22 standing beside it.
  Expect(RT_T3, {
                    {2023, 30923, kPassedOver, {{30068, "5"}, {30929, "35"}}},
                    {2024, 30923, kTaken, {{30068, "5"}, {30929, "35"}}},
                    {2024, 30923, kPassedOver, {{30068, "6"}, {30929, "35"}}},
                    {2024, 31365, kTaken, {{30243, "22"}}},
                    {2024, 31365, kPassedOver, {{30243, "22"}, New(30243, "23")}},
                });
}

TEST(LinkRules, GoByTheRowThatOwnsTheInstance) {
  // 13635 belongs to the 12002 sent last before it. With 7 and then 6 the owner is the 6, and
  // 13433 is taken; in the reverse order it is the 7, and 13433 is passed over. Without a 12002 it
  // is open.
  Expect(RT_T1, {
                    {2024, 13433, kTaken, {{13635, "Ann"}}},
                    {2024, 13433, kTaken, {{12002, "7"}, New(12002, "6"), {13635, "Ann"}}},
                    {2024, 13433, kPassedOver, {{12002, "6"}, New(12002, "7"), {13635, "Ann"}}},
                    {2024, 14426, kTaken, {{14367, "123"}}},
                    {2024, 14426, kPassedOver, {{14367, "124"}}},
                });
  // For 28165 the value sent under the first 27309 decides whether the second may have one: 3
  // leaves room, 2 does not. 27781 needs both the 2009 year and the 1 in 27778.
  Expect(
      RT_T2,
      {
          {2024, 28548, kTaken, {{28543, "1"}, {28546, "3"}}},
          {2024, 28548, kPassedOver, {{28543, "2"}, {28546, "3"}}},
          {2024, 28691, kPassedOver, {{27285, "2"}, {27289, "1"}}},
          {2024, 28691, kTaken, {{27285, "2"}, {27289, "1"}, New(27289, "2")}},
          {2024, 28165, kTaken, {{27326, "1"}, {27309, "1"}, {28165, "3"}, New(27309, "2")}},
          {2024, 28165, kPassedOver, {{27326, "1"}, {27309, "1"}, {28165, "2"}, New(27309, "2")}},
          {2010, 27781, kPassedOver, {{27778, "1"}, {27779, "1"}}},
          {2009, 27781, kTaken, {{27778, "1"}, {27779, "1"}}},
          {2009, 27781, kPassedOver, {{27778, "3"}, {27779, "1"}}},
      });
  // The same name opens 30545 when it stands in 30524 and not when it stands in 30179, with 30015
  // at 2 both times. 30395 opens between 2018 and 2019, and 30971 closes between 2017 and 2018.
  Expect(RT_T3, {
                    {2018, 30395, kPassedOver, {{240, "8"}}},
                    {2019, 30395, kTaken, {{240, "8"}}},
                    {2017, 30971, kTaken, {{30944, "3"}}},
                    {2018, 30971, kPassedOver, {{30944, "3"}}},
                    {2018, 30545, kPassedOver, {{30179, "Ann"}, {30015, "2"}}},
                    {2018, 30545, kTaken, {{30524, "Ann"}, {30015, "2"}}},
                });
}

// A linked group numbers its rows by itself: here the second owner has the first, or the reverse.
TEST(LinkRules, AnotherOwnersCodeHasNoSay) {
  // Code 78 closes 13576 for its own owner. Once a second 13607 with 77, or a 13572, has been
  // sent, the entry belongs to that one and the 78 must not count. In the third case the 78 comes
  // last, and the earlier 13572 must not rescue the entry.
  Expect(RT_T1,
         {
             {2024, 13576, kTaken, {{13607, "78"}, New(13607, "77")}},
             {2024, 13576, kTaken, {{13607, "78"}, {13572, "1"}}},
             {2024, 13576, kPassedOver, {{13572, "1"}, {13575, "5"}, {13607, "78"}}},
             {2024,
              14601,
              kPassedOver,
              {{12002, "1"}, New(12002, "2"), {13635, "Ann"}, {13628, "x"}, {13621, "30-12-2024"}}},
         });
  // 27730 follows the 26158 sent last, so swapping 1 and 2 swaps the answers. In the 2009 case the
  // 27778 with 3 stands under the first 21609; on its own it would close 27781, but the entry
  // belongs to the second, which has 1.
  Expect(RT_T2, {
                    {2024, 27730, kTaken, {{26158, "1"}, New(26158, "2")}},
                    {2024, 27730, kPassedOver, {{26158, "2"}, New(26158, "1")}},
                    {2021, 27423, kTaken, {{27420, "1"}, New(27420, "2"), {27422, "a"}}},
                    {2009,
                     27781,
                     kTaken,
                     {{21609, "1"}, {27778, "3"}, New(21609, "2"), {27778, "1"}, {27779, "1"}}},
                });
  // Both cases have the same two 12002 rows, so the answer must come from the 13613 in the
  // instance.
  Expect(
      RT_T3,
      {
          {2024, 14580, kTaken, {{12002, "1"}, New(12002, "2"), {13635, "Ann"}, {13613, "1"}}},
          {2024, 14580, kPassedOver, {{12002, "1"}, New(12002, "2"), {13635, "Ann"}, {13613, "2"}}},
      });
}

TEST(InstanceRules, GoByWhatOtherInstancesHold) {
  // 12475 is open while 12002 has its one row; a second row or a 3 in 12742 closes it. 14601 takes
  // the last day of 2024 and refuses the day before.
  Expect(
      RT_T1,
      {
          {2024, 12475, kTaken, {{12002, "1"}, {13635, "Ann"}, {13627, "3"}}},
          {2024, 12475, kPassedOver, {{12002, "1"}, {13635, "Ann"}, {13627, "3"}, New(12002, "2")}},
          {2024, 12475, kPassedOver, {{12002, "1"}, {12742, "3"}, {13635, "Ann"}, {13627, "3"}}},
          {2024, 14601, kTaken, {{13635, "Ann"}, {13628, "x"}, {13621, "31-12-2024"}}},
          {2024, 14601, kPassedOver, {{13635, "Ann"}, {13628, "x"}, {13621, "30-12-2024"}}},
      });
  // A second 27540 with 5 closes 27564. A 29501 already sent under one 29500 keeps the next 29500
  // from taking another.
  Expect(RT_T2, {
                    {2024, 27564, kTaken, {{27540, "5"}, {27565, "1"}}},
                    {2024, 27564, kPassedOver, {{27540, "5"}, {27565, "1"}, New(27540, "5")}},
                    {2024, 29501, kTaken, {{29500, "1"}, {29501, "1"}, {29509, "1"}}},
                    {2024, 29501, kPassedOver, {{29500, "1"}, {29501, "1"}, New(29500, "2")}},
                });
  // 30383 goes by the code in 30010 and also needs the values of 30221 and 30263. Code 3 opens
  // 30798, whereas 18 closes it and opens 30758 with the same instance. The 2021 case shows the
  // year limit: two 13635 entries leave 30705 open in 2024 but not then.
  Expect(
      RT_T3,
      {
          {2024, 30383, kTaken, {{30010, "2"}, {30138, "1"}, {30221, "2"}, {30263, "5"}}},
          {2024, 30383, kPassedOver, {{30010, "3"}, {30138, "1"}, {30221, "2"}, {30263, "5"}}},
          {2024, 30383, kPassedOver, {{30010, "2"}, {30138, "1"}}},
          {2024, 30705, kTaken, {{13635, "Ann"}, {13613, "1"}}},
          {2024, 30705, kTaken, {{13635, "Ann"}, New(13635, "Bob"), {13613, "1"}}},
          {2024, 30798, kTaken, {{30010, "3"}, {13635, "Ann"}, {13613, "1"}, {30705, "1"}}},
          {2024, 30798, kPassedOver, {{30010, "18"}, {13635, "Ann"}, {13613, "1"}, {30705, "1"}}},
          {2024, 30758, kTaken, {{30010, "18"}, {13635, "Ann"}, {13613, "1"}, {30705, "1"}}},
          {2024,
           30835,
           kTaken,
           {{30010, "19"},
            {30704, "1"},
            {13635, "Ann"},
            {13613, "1"},
            {30705, "1"},
            {13572, "1"},
            {14240, "1"}}},
          {2021, 30705, kPassedOver, {{13635, "Ann"}, New(13635, "Bob"), {13613, "1"}}},
      });
}

TEST(InstanceRules, TwelveCodesOrCode13LeaveNoRoomForAnother13414) {
  const TestSession session(RT_T1, 2024);
  const Sent another = New("13414(3)", "3");
  // Code 13 closes the keyword by itself, without the count that the loop below builds up.
  EXPECT_FALSE(IsTakenAfter({{13414, "2"}, {13416, "13"}}, another));

  std::vector<Sent> entries = {{13414, "2"}};
  // Each round asks first and adds its code afterwards, so the last round still sees eleven codes
  // and must find room. The twelfth is added after that, and the check behind the loop is the one
  // that must fail.
  for (int code = 1; code <= 12; ++code) {
    EXPECT_TRUE(IsTakenAfter(entries, another)) << code;
    entries.push_back(New(13416, std::to_string(code).c_str()));
  }
  EXPECT_FALSE(IsTakenAfter(entries, another));
}

TEST(OccurrenceRules, KeepAKeywordFromStandingTwice) {
  // 25282 may stand twice in 2016 but not in 2017. For 27366 in 2021 the codes 1 and 8 count as
  // one, so a second entry under 8 is refused. Codes 3 and 4 count apart, which lets the second
  // in, while 3 and 3 clash.
  Expect(RT_T2, {
                    {2024, 27886, kTaken, {{26370, "1"}, New(26370, "2")}},
                    {2024, 27886, kPassedOver, {{26370, "1"}, {27886, "1"}, New(26370, "2")}},
                    {2024, 27076, kTaken, {{26370, "1"}, {28178, "1"}}},
                    {2024, 27076, kPassedOver, {{26370, "1"}, {28178, "1"}, New(26370, "2")}},
                    {2016, 25282, kTaken, {{26570, "1"}, {25282, "1"}, New(26570, "2")}},
                    {2017, 25282, kPassedOver, {{26570, "1"}, {25282, "1"}, New(26570, "2")}},
                    {2020, 27366, kTaken, {{26370, "1"}, {27366, "1"}, New(26370, "8")}},
                    {2021, 27366, kPassedOver, {{26370, "1"}, {27366, "1"}, New(26370, "8")}},
                    {2021, 27366, kTaken, {{26370, "3"}, {27366, "1"}, New(26370, "4")}},
                    {2021, 27366, kPassedOver, {{26370, "3"}, {27366, "1"}, New(26370, "3")}},
                });
  // The T5013 treats 27366 differently from the T2: two entries under code 3 are allowed here, and
  // two under 4 clash.
  Expect(RT_T5013, {
                       {2021, 27366, kTaken, {{26370, "3"}, {27366, "1"}, New(26370, "3")}},
                       {2021, 27366, kPassedOver, {{26370, "4"}, {27366, "1"}, New(26370, "4")}},
                   });
  // 15834 may stand under 1 and again under 5, but not twice under 4.
  Expect(RT_T1, {
                    {2024, 15834, kTaken, {{13552, "1"}, {15834, "1"}, New(13552, "5")}},
                    {2024, 15834, kPassedOver, {{13552, "4"}, {15834, "1"}, New(13552, "4")}},
                });
}

TEST(OccurrenceRules, AttachmentsStopAtTheLimitOfTheirForm) {
  // A dictionary of its own sets the limit to 2, so three attachments are enough to pass it.
  const TestSession session(RT_T2, 2024,
                            "group\n26570 code\n29508 sub-rows occurs=2 kind=own-rule\nend");
  // The count runs over the whole form, not over one row: with one attachment in the first row the
  // second row may take one more, and with two there it may take none.
  EXPECT_TRUE(IsTakenAfter({{26570, "1"}, {29508, "a"}, New(26570, "2")}, {29508, "b"}));
  EXPECT_FALSE(
      IsTakenAfter({{26570, "1"}, {29508, "a"}, New(29508, "b"), New(26570, "2")}, {29508, "c"}));
}

TEST(FactRules, GoByDatesAgeAndJurisdictions) {
  // For 108, 11022 and 15192 the paired dates lie one day apart across the end of a year, so they
  // fix the exact limit. 14516 is passed over because the date in 11022 is missing. 14764 depends
  // on the jurisdiction in 703.
  Expect(RT_T1, {
                    {2024, 14603, kTaken, {{108, "31-12-1959"}}},
                    {2024, 14603, kPassedOver, {{108, "01-01-1960"}}},
                    {2024, 14543, kTaken, {{14508, "1"}, {11022, "31-12-1981"}}},
                    {2024, 14543, kPassedOver, {{14508, "1"}, {11022, "01-01-1982"}}},
                    {2024, 14516, kPassedOver, {{14508, "1"}}},
                    {2024, 16242, kTaken, {{15192, "31-12-2016"}}},
                    {2024, 16242, kPassedOver, {{15192, "01-01-2017"}}},
                    {2024, 16277, kTaken, {{16268, "01-01-2023"}}},
                    {2024, 16277, kPassedOver, {{16268, "01-01-2024"}}},
                    {2024, 14764, kTaken, {{703, "1"}, {15079, "100"}, {12469, "2"}}},
                    {2024, 14764, kPassedOver, {{703, "2"}, {15079, "100"}, {12469, "2"}}},
                });
  // In 11 the code 1 of 20530 is enough, while 9 needs code 2.
  Expect(RT_T2, {
                    {2024, 20620, kTaken, {{20120, "11"}, {20530, "1"}}},
                    {2024, 20620, kPassedOver, {{20120, "9"}, {20530, "1"}}},
                    {2024, 20620, kTaken, {{20120, "9"}, {20530, "2"}}},
                });
  // The two dates are one day apart, and 22-02-2017 is the first that counts.
  Expect(RT_T3, {
                    {2024, 31008, kTaken, {{30241, "14"}, {"30146(2)", "22-02-2017"}}},
                    {2024, 31008, kPassedOver, {{30241, "14"}, {"30146(2)", "21-02-2017"}}},
                });
}

TEST(FactRules, OnlyOnePartnerMayHave13990) {
  const TestSession session(RT_T1, 2024);
  // With an empty store, the answers below can come only from the partner facts, of which each
  // step changes one field.
  FillStore({});
  EXPECT_FALSE(PosIsApplicable(PosOf(13990)));
  g_PartnerFacts.partnerId = 2;
  EXPECT_TRUE(PosIsApplicable(PosOf(13990)));
  // With the id still at 2, this flag alone must close the keyword again.
  g_PartnerFacts.has13990or14056 = true;
  EXPECT_FALSE(PosIsApplicable(PosOf(13990)));
}

TEST(FactRules, Keyword15616NeedsTheFileOfItsYear) {
  const TestSession session(RT_T1, 2024);
  // The empty file is enough, so its name is what counts: 05 fits the 2005 in 13637, and no file
  // is there for 2006.
  session.CurrentFolder().Write("KV1WAD05.XML", "");
  EXPECT_TRUE(IsTakenAfter({{13637, "2005"}}, {15616, "1"}));
  EXPECT_FALSE(IsTakenAfter({{13637, "2006"}}, {15616, "1"}));
}

TEST(AssetRules, GoByTheCodesOfTheClassRow) {
  // Class 14 with a 1 in 22091 opens 21095 in 2021 and 21320 in 2022, so the keyword changes with
  // the year. For 28881 class 61 is open with just an amount in 28870, class 17 also needs a 2 in
  // 20120, and class 52 needs that 2 and the pair 28876 and 28877.
  Expect(RT_T2,
         {
             {2021, 21095, kTaken, {{21050, "14"}, {22091, "1"}}},
             {2022, 21095, kPassedOver, {{21050, "14"}, {22091, "1"}}},
             {2022, 21320, kTaken, {{21050, "14"}, {22091, "1"}}},
             {2022, 21320, kPassedOver, {{21050, "14"}, {22091, "2"}}},
             {2022, 26666, kTaken, {{21050, "17"}}},
             {2022, 28881, kTaken, {{21050, "61"}, {28870, "5"}}},
             {2022, 28881, kPassedOver, {{21050, "17"}, {28870, "5"}}},
             {2022, 28881, kTaken, {{20120, "2"}, {21050, "17"}, {28870, "5"}}},
             {2022, 28881, kTaken, {{20120, "2"}, {21050, "52"}, {28876, "2"}, {28877, "5"}}},
             {2022, 28881, kPassedOver, {{20120, "2"}, {21050, "52"}, {28876, "2"}}},
         });
  // Class 17 opens 26666 for a T2 but not here. 28881 goes by 29309 and is refused in 2018 with
  // the same values that let it in for 2019.
  Expect(RT_T5013, {
                       {2022, 26666, kPassedOver, {{21050, "17"}}},
                       {2019, 28881, kTaken, {{21050, "17"}, {29309, "5"}}},
                       {2018, 28881, kPassedOver, {{21050, "17"}, {29309, "5"}}},
                   });
}

}  // namespace
}  // namespace kvw1z
