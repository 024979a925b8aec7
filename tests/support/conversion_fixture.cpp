/*
 * Feeds record bodies to the reader of a data version and checks the records that come out. BodyOf
 * builds the body, CreateKwRdr picks the reader and ReadAll drains it. The table tests compare the
 * result with a row, while the random test only asks that nothing is left unconverted or unplaced.
 * Both work inside a TestSession, whose tax year and program version are globals.
 */
#include "support/conversion_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/reader/factory.h"
#include "keywords/store/client_ctx.h"
#include "platform/kvwflat/record_headers.h"
#include "sdk/session/session.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

// Input keywords are exempt, so a case may send one that the dictionary lacks; only those the
// conversion brought in are looked up.
void ExpectKnownKeywords(const Recs& in, const Recs& out) {
  for (const Rec& rec : out) {
    if (IsControlNumber(rec.kw) || std::ranges::count(in, rec.kw, &Rec::kw) != 0) continue;
    EXPECT_GE(FindKeywordIndex(rec.kw), 0) << "the dictionary lacks keyword " << rec.kw;
  }
}

void ExpectConversion(const ConversionCase& c) {
  SCOPED_TRACE(c.name);
  ClientCtxReset();
  // Cases of one year share a session, so a case's own program version must not stay behind for
  // the next.
  const int sessionVersion = g_ProgramVersion;
  if (c.programVersion != 0) g_ProgramVersion = c.programVersion;
  const auto reader = CreateKwRdr(c.recVersion, BodyOf(c.in), kYearBodyCapacity);
  reader->SetCodeList(c.codeList);
  const Recs out = ReadAll(*reader);
  g_ProgramVersion = sessionVersion;

  EXPECT_TRUE(reader->UnconvertedKws().empty());
  EXPECT_TRUE(reader->UnplacedBuckets().empty());
  // kUnchanged leaves recs empty, and the input itself is then expected.
  EXPECT_EQ(out, c.out.recs.value_or(c.in));
  ExpectKnownKeywords(c.in, out);
}

}  // namespace

void ExpectConversions(ReturnType returnType, const std::vector<ConversionCase>& cases,
                       std::string_view dictionarySource) {
  // The list must not be empty: at(0) throws if it is.
  TestSession session(returnType, cases.at(0).taxYear, dictionarySource);
  for (const ConversionCase& c : cases) {
    // Rows of the same year are best kept together, since each change of year reopens the session.
    if (c.taxYear != g_TaxYear) session.Reopen(c.taxYear);
    ExpectConversion(c);
  }
}

void ExpectAnyBodyReadsToItsEnd(ReturnType returnType, std::span<const int> keywords,
                                std::span<const char* const> texts) {
  const TestSession session(returnType, 2024);
  // The fixed seed gives the same bodies on every run, so a failure can be repeated.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    // A body gets 0 to 39 records. Both spans must have elements, for their sizes are divisors
    // below.
    Recs recs(random() % 40);
    for (Rec& rec : recs)
      rec = {keywords[random() % keywords.size()], texts[random() % texts.size()]};
    // Even rounds read as version 1000, odd ones as 1001 to 2999.
    const auto reader = CreateKwRdr(round % 2 == 0 ? 1000 : 1000 + round, BodyOf(recs), 32000);
    ReadAll(*reader);
    ASSERT_TRUE(reader->UnconvertedKws().empty() && reader->UnplacedBuckets().empty())
        << testing::PrintToString(recs);
  }
}

std::string BodyOf(const Recs& recs) {
  std::string body;
  for (const Rec& rec : recs) body += BuildKwRecord(rec.kw, rec.text);
  return body;
}

Recs ReadAll(KwRdr& reader) {
  reader.PreScan();
  Recs recs;
  while (const std::optional<KwRecord> record = reader.NextRec())
    if (record->kwNo != 0 && record->kwNo != kCtlDeleted)
      recs.push_back({record->kwNo, std::string(record->text)});
  return recs;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rec.
void PrintTo(const Rec& rec, std::ostream* out) {
  *out << rec.kw << ' ' << testing::PrintToString(rec.text);
}

}  // namespace kvw1z
