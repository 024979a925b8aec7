/*
 * Puts values into the store, saves them and compares the year body with the exact records
 * expected. Most tests then load and save once more, which must give the same body, and some use
 * Dump to see where the values came back. A place lists row, sub-row, column and link slot, and
 * Dump prints the first three as row.sub-row:column.
 */
#include <gtest/gtest.h>

#include "keywords/store/link_slots.h"
#include "keywords/store/scopes.h"
#include "platform/kvwflat/record_body.h"
#include "support/stored_client.h"

namespace kvw1z {
namespace {

// The year body without the province, and with each group id left out.
Recs SavedValues(StoredClient& client) {
  // Saves first, so the records show the store as it stands now. ExpectSameAfterReload relies on
  // this save, as it reads the body before it loads.
  client.Save();
  Recs records = client.YearBody();
  std::erase_if(records, [](const auto& record) { return IsOneOf(record.kw, {703, 20120}); });
  for (auto& [kwNo, text] : records)
    if (kwNo == kCtlGroupStart || kwNo == kCtlLinkedStart) text.clear();
  return records;
}

void ExpectSameAfterReload(StoredClient& client) {
  // The whole body is compared here, so province and group ids must survive a reload too.
  const Recs before = client.YearBody();
  client.Load();
  client.Save();
  EXPECT_EQ(client.YearBody(), before);
}

TEST(ValueWriter, KeepsRowsSubRowsAndColumns) {
  StoredClient client;
  client.Load();
  Put(5001, "a");
  // Column 3 has no base value in its row. An empty 5001 is written to hold it, and the load
  // brings that empty value back.
  Put(5001, "b", {2, 1, 3});
  Put(5011, "first");
  Put(5012, "10");
  Put(5012, "11", {1, 1, 1});
  Put(5012, "23", {1, 2, 3});
  // A row with nothing but an empty head is not written, so the value put in row 3 comes back in
  // row 2.
  Put(5011, "", {2});
  Put(5014, "headless", {3});

  EXPECT_EQ(SavedValues(client), (Recs{{5001, "a"},
                                       {5001, ""},
                                       {9953, "b"},
                                       {9998, ""},
                                       {5011, "first"},
                                       {5012, "10"},
                                       {9951, "11"},
                                       {5012, ""},
                                       {9953, "23"},
                                       {9999, ""},
                                       {9998, ""},
                                       {5014, "headless"},
                                       {9999, ""}}));
  ExpectSameAfterReload(client);
  EXPECT_EQ(Dump({5001, 5012, 5014}),
            (Texts{"5001 1.1:0=a", "5001 2.1:0=", "5001 2.1:3=b", "5012 1.1:0=10", "5012 1.1:1=11",
                   "5012 1.2:0=", "5012 1.2:3=23", "5014 2.1:0=headless"}));
}

TEST(ValueWriter, KeepsEachInstanceWithItsOwner) {
  StoredClient client;
  client.Load();
  Put(5101, "of lone", {4, 1, 0, Put(5005, "lone").linkSlot});
  Put(5101, "of first", {3, 1, 0, Put(5013, "first").linkSlot});
  // Although put after the linked value, the column is written behind the end of the link.
  Put(5013, "column", {1, 1, 2});
  const int second = Put(5013, "second", {1, 2}).linkSlot;
  Put(5102, "1", {1, 1, 0, second});
  Put(5102, "2", {1, 2, 0, second});
  Put(5014, "after");
  // This empty head is written, unlike the empty 5011 above, because an instance hangs on it.
  Put(5101, "of empty", {2, 1, 0, Put(5013, "", {2}).linkSlot});

  EXPECT_EQ(SavedValues(client),
            (Recs{{5005, "lone"},     {9988, ""}, {5101, "of lone"},  {9989, ""},  {9998, ""},
                  {5013, "first"},    {9988, ""}, {5101, "of first"}, {9989, ""},  {9952, "column"},
                  {5013, "second"},   {9988, ""}, {5102, "1"},        {5102, "2"}, {9989, ""},
                  {5014, "after"},    {9999, ""}, {9998, ""},         {5013, ""},  {9988, ""},
                  {5101, "of empty"}, {9989, ""}, {9999, ""}}));
  ExpectSameAfterReload(client);
  EXPECT_EQ(Dump({5013}),
            (Texts{"5013 1.1:0=first", "5013 1.1:2=column", "5013 1.2:0=second", "5013 2.1:0="}));
  // The values stand in the order of the dump, so index 2 is "second", whose instance holds 1 and
  // 2.
  EXPECT_EQ(Instance(Values(5013)[2]).Sum(5102), 3);
}

TEST(ValueWriter, KeepsCompanionsMarksAndAnnotations) {
  StoredClient client;
  client.Load();
  // The literal is split because the letters after \xF1 are hex digits and would be read as part
  // of the escape.
  KwDataItem& noted = Put(5001,
                          "Ca\xF1"
                          "ada");
  noted.state = ValueState::kMarked;
  noted.noteNo = 4;
  noted.exclMark = true;
  Put(5001, "q", {2}).questionMark = true;
  // With a code and no note, the question mark is written behind a note number of 0.
  Put(5003, "12.50", {}, "2").questionMark = true;
  Put(5003, "7", {1, 1, 1});

  EXPECT_EQ(SavedValues(client), (Recs{{5001,
                                        "\xFB"
                                        "Ca\xF1"
                                        "ada\xF1& 4\xF1! "},
                                       {5001, "q\xF1? "},
                                       {5003, "12.50 2\xF1& 0?"},
                                       {9951, "7"}}));
  ExpectSameAfterReload(client);
}

TEST(ValueWriter, OverLongTextGivesWayToItsCodeAndNote) {
  StoredClient client;
  client.Load();
  Put(5001, std::string(254, 'a'));
  // Code and note take 6 characters, " 3" and "\xF1& 7", which leaves 248 of the 254 for the text.
  Put(5003, std::string(300, 'b'), {}, "3").noteNo = 7;

  EXPECT_EQ(SavedValues(client),
            (Recs{{5001, std::string(254, 'a')}, {5003, std::string(248, 'b') + " 3\xF1& 7"}}));
  ExpectSameAfterReload(client);
}

// With its mark, its blank and every annotation, a text of 242 characters fills its record.
TEST(ValueWriter, CutsATextWithEveryAnnotationOnlyWhenItPassesTheEndOfItsRecord) {
  struct Case {
    // Length with the mark, which counts as one character; the test therefore puts one letter
    // fewer.
    size_t sent;
    // For 242 the record adds up to 254: 1 for the mark, 241 letters, 2 for the code, 4 for the
    // note and 3 for each of the two signs.
    size_t kept;
  };
  for (const auto [sent, kept] : {Case{230, 230}, Case{242, 242}, Case{243, 242}}) {
    StoredClient client;
    client.Load();
    KwDataItem& item = Put(5003, std::string(sent - 1, 'b'), {}, "3");
    item.state = ValueState::kMarked;
    item.noteNo = 7;
    item.exclMark = item.questionMark = true;

    const Recs saved = SavedValues(client);
    // Stops here on a wrong count, because the next line reads the first record.
    ASSERT_EQ(saved.size(), 1u) << sent;
    EXPECT_EQ(saved[0].text, "\xFB" + std::string(kept - 1, 'b') + " 3\xF1& 7\xF1! \xF1? ") << sent;
  }
}

TEST(ValueWriter, LeavesOutGifiTotalsWithoutMarks) {
  StoredClient client(RT_T2);
  client.Load();
  Put(26903, "1");
  Put(26904, "5", {1, 1}, "1001");
  // Under head 1 a 2599 without a mark is left out, while the same code with an exclamation mark,
  // or under head 3, is written.
  Put(26904, "6", {1, 2}, "2599");
  Put(26904, "7", {1, 3}, "2599").exclMark = true;
  Put(26903, "3", {2});
  Put(26904, "8", {2}, "2599");

  const Recs saved = SavedValues(client);
  Texts lines;
  for (const auto& [kwNo, text] : saved)
    if (kwNo == 26904) lines.push_back(text);
  EXPECT_EQ(lines, (Texts{"5 1001", "7 2599\xF1! ", "8 2599"}));
}

TEST(ValueWriter, RefusesWhatNoLoadCouldBringBack) {
  StoredClient client;
  client.Load();
  Put(5001, "x", {1, 1, kMaxColumn + 1});
  EXPECT_EQ(client.TrySave().error, "Column 21 of KW 5001 cannot be stored");

  client.Load();
  Put(5101, "linked", {1, 1, 0, Put(5013, "owner").linkSlot});
  // These rows and the 5013 above make exactly kMaxLinkSlots owners, which still loads. One more
  // 5005 is refused, though it has no instance.
  for (int row = 1; row < kMaxLinkSlots; ++row) Put(5005, "x", {row});
  client.Save();
  client.Load();
  EXPECT_EQ(Dump({5101}), Texts{"5101 1.1:0=linked"});
  Put(5005, "one too many", {kMaxLinkSlots});
  EXPECT_FALSE(client.TrySave());
}

}  // namespace
}  // namespace kvw1z
