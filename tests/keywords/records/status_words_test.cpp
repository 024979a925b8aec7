/*
 * Saves returns through a StoredClient and compares the status words in the year and permanent
 * headers with the expected ones. A year case writes a body and a loaded status word, loads them,
 * puts its changes, saves, and reads the header back. Stored values and changes are kept apart
 * because the same keyword can lead to other bits when it was loaded than when it was put. The
 * global g_AuxFile is a further input, which the one test that needs it sets and empties again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include "keywords/store/queries.h"
#include "sdk/session/aux_file.h"
#include "support/stored_client.h"

namespace kvw1z {
namespace {

uint32_t Word(std::initializer_list<int> bits) {
  uint32_t word = 0;
  for (const int bit : bits) SetStatusBit(bit, word);
  return word;
}

// Each in a new row; the text given for keyword 12502 is its code.
void PutAll(const Recs& values) {
  for (const auto& [kwNo, text] : values) {
    // The count is read anew for each value because Put raises it. Three 10026 commands in one
    // list land in rows 1, 2 and 3, and a change to a keyword that was loaded once goes to row 2
    // beside the loaded value.
    const Place place{static_cast<int>(Values(kwNo).size()) + 1};
    if (kwNo == 12502)
      Put(kwNo, "x", place, text);
    else
      Put(kwNo, text, place);
  }
}

TEST(YearStatus, FollowsTheValuesAndTheChanges) {
  const struct {
    const char* name;
    ReturnType type;
    // Status word in the header before the load. In "errors mended" bits 0 and 28 go, bit 3 stays
    // and bit 1 is added.
    uint32_t loaded;
    // The first list is in the body before the load, the second is put after it. Changing 5004
    // lets bits 2, 3 and 7 stand, while changing 5001 clears them and adds 13.
    Recs stored, changes;
    uint32_t expected;
  } cases[] = {
      {"errors mended", RT_T1, Word({0, 28, 3}), {}, {}, Word({1, 3})},
      {"results stand", RT_T1, Word({2, 3, 7, 14}), {}, {{5004, "x"}}, Word({1, 2, 3, 7})},
      {"results stale",
       RT_T1,
       Word({2, 3, 4, 5, 6, 7, 8, 25}),
       {},
       {{5001, "x"}},
       Word({1, 8, 13})},
      {"13 as loaded",
       RT_T1,
       Word({9, 29}),
       {{12502, "x 13"}, {12706, "x"}},
       {},
       Word({9, 23, 29})},
      {"13 changed", RT_T1, 2, {{12502, "x 7"}, {12706, "x"}}, {{12502, "13"}}, Word({1, 13, 23})},
      {"7", RT_T1, Word({8}), {{12706, "x"}}, {{12502, "7"}}, Word({1, 9, 13})},
      {"7 without 12706", RT_T1, 2, {{12502, "x 7"}}, {}, Word({1})},
      {"18 changed", RT_T1, 2, {}, {{12502, "18"}}, Word({12, 13})},
      {"accepted",
       RT_T1,
       Word({9, 29}),
       {{12704, "fed-ok 1"}, {12704, "ALB-OK"}, {12706, "x"}},
       {},
       Word({11, 29})},
      {"commands",
       RT_T1,
       2,
       {{12502, "x 7"}, {12706, "x"}},
       {{10026, "YBIT -9"}, {10026, "ybit 26"}, {10026, "YBIT 40"}},
       Word({1, 13, 26})},
      {"T2 jurisdictions",
       RT_T2,
       Word({4}),
       {{20120, "1"}, {20120, "9"}},
       {{5001, "x"}},
       Word({1, 5})},
      {"28765", RT_T2, 2, {{28763, "x"}, {28765, "x"}}, {}, Word({1, 9, 27})},
      {"28765 and 43", RT_T2, 2, {{12502, "x 43"}, {28763, "x"}, {28765, "x"}}, {}, Word({1})},
  };
  for (const auto& c : cases) {
    StoredClient client(c.type);
    client.WriteYearBody(c.stored, c.loaded);
    client.Load();
    PutAll(c.changes);
    client.Save();
    EXPECT_EQ(client.YearHeader().status, c.expected) << c.name;
    // Bit commands act on the word and stay out of the body, even "YBIT 40", which sets no bit.
    // "YBIT -9" takes away the bit 9 that code 7 brings beside 12706.
    for (const auto& record : client.YearBody()) EXPECT_NE(record.kw, 10026) << c.name;
  }
}

TEST(MemberStatus, FollowsTheValues) {
  const struct {
    Recs values;
    uint32_t status;
    int summaryCode, summaryYear;
  } cases[] = {
      {{{14431, "3"}}, Word({0}), 3, 2024},
      {{{14431, "11"}}, 0, 0, 0},
      {{{1002, "x"}, {12502, "17"}, {12502, "37"}}, Word({0, 1, 4, 9}), 0, 0},
      {{{12100, "4"}, {12101, "15-06-2023"}}, 0, 1, 2023},
      {{{12100, "4"}, {14551, "5"}}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    StoredClient client;
    client.Load();
    PutAll(c.values);
    client.Save();
    const PermRecHeader header = client.PermHeader();
    EXPECT_EQ(header.status, c.status) << &c - cases;
    EXPECT_EQ(header.SummaryCode(), c.summaryCode) << &c - cases;
    // The year is compared only where a summary code is expected; without one, 0 is compared with
    // 0 and the header's year goes unchecked.
    EXPECT_EQ(c.summaryCode != 0 ? header.SummaryYear() : 0, c.summaryYear) << &c - cases;
  }
}

TEST(MemberStatus, ATrustsChangeCountsOnlyWhenTheAuxiliaryFileSaysSo) {
  StoredClient client(RT_T3);
  client.Load();
  PutAll({{30069, "2"}, {30009, "15-06-2023"}});
  client.Save();
  EXPECT_EQ(client.PermHeader().SummaryCode(), 0);

  const TempFolder folder;
  // The byte at offset 890, the last one written, is the only one that is not zero.
  g_AuxFile = {FileHandle::Open(folder.Write("aux", std::string(890, '\0') + '\1'), O_RDONLY)};
  // Nothing is put in this round. The values saved above come back, so the file alone turns the
  // summary code from 0 into 12.
  client.Load();
  client.Save();
  // The handle is global, so it is emptied before later tests run.
  g_AuxFile = {};
  EXPECT_EQ(client.PermHeader().SummaryCode(), 12);
  EXPECT_EQ(client.PermHeader().SummaryYear(), 2023);
}

TEST(MemberStatus, ObeysBitCommandsAndStoresOnlyWhatIsNone) {
  const struct {
    const char* text;
    uint32_t status;
    bool stored;
  } steps[] = {
      {"mbit 20", Word({20}), false}, {"MBIT 40", Word({20}), true}, {"MBIT -20", 0, false}};
  // The steps share one client: bit 20 from the first step still stands after the second.
  StoredClient client;
  for (const auto& step : steps) {
    client.Load();
    Put(12212, step.text);
    client.Save();
    // Loading again makes KwExists answer for what was stored, not for the command just put.
    client.Load();
    EXPECT_EQ(client.PermHeader().status, step.status) << step.text;
    EXPECT_EQ(KwExists(12212), step.stored) << step.text;
  }
}

}  // namespace
}  // namespace kvw1z
