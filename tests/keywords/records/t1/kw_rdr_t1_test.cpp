/*
 * Checks the T1 reader by properties that hold for whole ranges of data. Convert varies the record
 * version: version 0 finds the keywords that rules change, random versions stress them, and the
 * program's own version must change nothing.
 */
#include "keywords/records/t1/kw_rdr_t1.h"

#include <gtest/gtest.h>

#include <random>

#include "keywords/dictionary/dictionary.h"
#include "platform/kvwflat/record_headers.h"
#include "sdk/session/session.h"
#include "support/test_session.h"
#include "t1_records.h"

namespace kvw1z {
namespace {

Recs Convert(const Recs& recs, int recVersion) {
  KwRdrT1 reader({BodyOf(recs), kYearBodyCapacity, recVersion, g_ProgramVersion, g_TaxYear});
  return ReadAll(reader);
}

// The keywords that some rule changes in the oldest data.
std::vector<int> ConvertedKeywords() {
  std::vector<int> kws;
  // A rule that needs a text other than "1 1" goes unnoticed here.
  for (int kw = 1000; kw < 17100; ++kw)
    if (const Recs in = {{kw, "1 1"}, {kColumn1, "2"}}; Convert(in, 0) != in) kws.push_back(kw);
  return kws;
}

TEST(KwRdrT1, AnyBodyComesToAnEndAndYieldsOnlyKeywordsOfTheDictionary) {
  const TestSession session(RT_T1, 2024);
  const std::vector<int> converted = ConvertedKeywords();
  const std::vector<int> frequent = {9998,  9999,  9988,  9989,  9951,  9956,  703,   12002, 12074,
                                     12461, 13351, 13635, 13995, 14032, 14396, 14453, 14567, 15739};
  const std::vector<std::string> texts = {
      "",           "1",   "2 2",    "6 1999", "35",    "37", "130", "2147483647", "-2147483648 4",
      "1e308 2000", "7 8", "\x82 ^", "--- 11", "5 2001"};
  // The fixed seed and the plain remainder give the same draws in each run, so a failure can be
  // repeated while the converted list stays the same.
  std::mt19937 random(1);
  const auto pick = [&](const auto& from) { return from[random() % from.size()]; };
  for (int round = 0; round < 1500; ++round) {
    Recs in(30);
    // Broken nesting is intended, as group starts and ends are drawn like other keywords.
    for (Rec& rec : in) rec = {pick(random() % 2 ? converted : frequent), pick(texts)};
    // A keyword unknown to the dictionary may come out if it went in.
    for (const Rec& rec : Convert(in, random() % 3300))
      ASSERT_TRUE(IsControlNumber(rec.kw) || FindKeywordIndex(rec.kw) >= 0 ||
                  std::ranges::count(in, rec.kw, &Rec::kw) != 0)
          << rec.kw;
  }
}

TEST(KwRdrT1, LeavesFreshDataOfEveryCurrentKeywordAlone) {
  const TestSession session(RT_T1, 2024);
  for (int kwIndex = 1; kwIndex < KwCount(); ++kwIndex) {
    if (!IsCurrentKw(kwIndex)) continue;
    const Recs in = {{AttrOf(kwIndex).kwNo, "4 2"}, {kColumn1, "2"}};
    EXPECT_EQ(Convert(in, g_ProgramVersion), in);
  }
}

}  // namespace
}  // namespace kvw1z
