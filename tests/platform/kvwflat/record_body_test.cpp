/*
 * Checks the byte form of record bodies and stored diagnostics. A record is a 16-bit number, low
 * byte first, then a text ended by a zero byte. Reading accepts damaged bytes, while BodyWriter
 * refuses a record that does not fit.
 */
#include "platform/kvwflat/record_body.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/kvwflat/stored_diagnostic.h"

namespace kvw1z {
namespace {

using namespace std::string_literals;

// A lone last byte gives a record numbered 0 with an empty text, and a 300-byte text comes back as
// 254 bytes without losing the record after it.
TEST(KwRecordBody, ReadsWhateverTheBytesAre) {
  const std::string longText(300, 'x');
  const struct {
    const char* what;
    std::string bytes;
    std::vector<KwRecord> records;
  } cases[] = {
      {"empty", "", {}},
      {"numbers with a zero byte", "k\0a\0\0\1b\0"s, {{107, "a"}, {256, "b"}}},
      {"cut in a text", "k\0abc"s, {{107, "abc"}}},
      {"cut after a number", "k\0\0l\0"s, {{107, ""}, {108, ""}}},
      {"cut in a number", "k\0\0l"s, {{107, ""}, {0, ""}}},
      {"long text",
       BuildKwRecord(107, longText) + BuildKwRecord(9999, ""),
       {{107, std::string_view(longText).substr(0, 254)}, {9999, ""}}},
  };
  for (const auto& c : cases) {
    std::vector<KwRecord> records;
    for (const KwRecord& record : KwRecordBody(c.bytes)) records.push_back(record);
    EXPECT_EQ(records, c.records) << c.what;
  }
}

TEST(BodyWriter, NeverUsesTheLastByteAndWritesNoHalfRecord) {
  BodyWriter body(10);
  EXPECT_TRUE(body.Append(107, "a"));
  EXPECT_FALSE(body.Full());
  // Four bytes are in use. "bcd" needs six, which would fill all 10, while "bc" needs five and
  // leaves the last one free.
  EXPECT_FALSE(body.Append(108, "bcd"));
  EXPECT_TRUE(body.Append(108, "bc"));
  EXPECT_TRUE(body.Full());
  EXPECT_EQ(body.Bytes(), "k\0a\0l\0bc\0"s);
}

// "722 " carries an empty list, "722" none at all.
TEST(StoredDiagnostic, TheBlankTellsTheListsApart) {
  const struct {
    StoredDiagnostic diagnostic;
    const char* text;
  } cases[] = {
      {{722}, "722"},
      {{722, "SIN"}, "722 SIN"},
      {{722, ""}, "722 "},
      {{722, "SIN", true}, "722 SIN\xF1 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeDiagnosticText(c.diagnostic), c.text);
    EXPECT_EQ(SplitDiagnosticText(c.text), c.diagnostic) << c.text;
  }
}

}  // namespace
}  // namespace kvw1z
