/*
 * Checks how StoredValues gives each value a position and finds it again by specifier. Rows,
 * sub-rows, columns and links are not stored, but follow from the order of the records and from
 * the dictionary. Records 9998 and 9999 bracket a row, 9988 and 9989 a linked row, and those from
 * 9951 up are columns of the value before them. Values from the header and long names kept in
 * pieces end up in the same list.
 */
#include "platform/kvwkw/stored_values.h"

#include <gtest/gtest.h>

#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/value_text.h"
#include "platform/kvwkw/kw_list.h"
#include "platform/os/numbers.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr std::string_view kDictionary = R"(
102    load-only
703    code
27362  permanent
27363  permanent
1000   repeating
group repeating
  2000  SLIP  code unique-codes
  2001  amount
  2002  amount companion=code sub-rows
  2003  ASSET  code sub-rows links=DETAILS
end
group single
  3000
  3001
end
group linked DETAILS
  4000
  4001  sub-rows
end
)";

using Records = std::vector<KwRecord>;

// Puts a default year header first, as the records begin only after it.
std::string YearRecord(const Records& records) {
  std::string bytes = YearRecHeader().Bytes();
  for (const KwRecord& record : records) bytes += BuildKwRecord(record.kwNo, record.text);
  return bytes;
}

// "value@row.sub-row", then ":column" and "<linking value" where there are such.
std::string Describe(const StoredValues& values) {
  std::string text;
  for (const StoredValue& stored : values.All()) {
    if (stored.value.empty()) continue;
    text += Format("%s@%d.%d", stored.value.c_str(), stored.row, stored.subRow);
    if (stored.column != 0) text += Format(":%d", stored.column);
    // linkSlot counts from 1, with 0 for no link, hence the step back.
    if (stored.linkSlot != 0) text += "<" + values.All()[stored.linkSlot - 1].value;
    text += ' ';
  }
  return text;
}

// A column is the distance from 9950, so 9953 is column 3, while 9971 would be 21 and is passed
// over. A 4000 without a linking value before it has no place.
TEST(StoredValues, PositionsFollowFromTheOrderOfTheRecords) {
  const TestSession session(RT_T1, 2024, kDictionary);
  const KwRecord row{9998, "1"}, rowEnd{9999, ""}, linked{9988, "2"}, linkedEnd{9989, ""};
  // Without markers the head 2000 opens a row, and so does a value that follows another group: "e"
  // comes after 3000 and lands in row 3. In a group that does not repeat, the row stays 1 and the
  // second 3001 opens a sub-row instead. Linked rows are numbered on from one linking value to the
  // next, so "f" under "e" is in row 2.
  const struct {
    const char* what;
    Records records;
    const char* positions;
  } cases[] = {
      {"ungrouped", {{1000, "a"}, {0, "x"}, {9951, "b"}, {1000, "c"}}, "a@1.1 b@1.1:1 c@2.1 "},
      {"rows, one without its head",
       {row, {2000, "a"}, {2001, "b"}, rowEnd, row, {2001, "c"}, rowEnd},
       "a@1.1 b@1.1 c@2.1 "},
      {"a head opens a row without markers",
       {{2000, "a"}, {2001, "b"}, {2000, "c"}, {3000, "d"}, {2001, "e"}},
       "a@1.1 b@1.1 c@2.1 d@1.1 e@3.1 "},
      {"a group that does not repeat",
       {row, {3000, "a"}, rowEnd, row, {3001, "b"}, {3001, "c"}, rowEnd},
       "a@1.1 b@1.1 c@1.2 "},
      {"a column that opens a sub-row",
       {row, {2002, "a"}, {2002, ""}, {9953, "b"}, {9971, "x"}, rowEnd},
       "a@1.1 b@1.2:3 "},
      {"linked rows",
       {row,
        {2003, "a"},
        linked,
        {4000, "b"},
        {4001, "c"},
        {4001, "d"},
        linkedEnd,
        {2003, "e"},
        linked,
        {4001, "f"},
        linkedEnd,
        rowEnd},
       "a@1.1 b@1.1<a c@1.1<a d@1.2<a e@1.2 f@2.1<e "},
      {"what has no place is passed over, with its columns",
       {{9951, "x"}, {1000, "a"}, {555, "x"}, {9951, "x"}, {4000, "x"}, {9952, "x"}, {-1, "x"}},
       "a@1.1 "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Describe(StoredValues(g_KwList, "", YearRecord(c.records))), c.positions) << c.what;
}

TEST(StoredValues, ASpecifierSelects) {
  const TestSession session(RT_T1, 2024, kDictionary);
  // clang-format off
  const StoredValues values(g_KwList, "", YearRecord({
      {2000, "1"}, {2001, "a"}, {9951, "b"}, {2002, "c 7"}, {9952, "d"}, {2002, "e 8"},
        {2003, "5"}, {4000, "f"}, {9989, ""}, {2003, "6"}, {4000, "g"}, {9989, ""},
      {2000, "2"}, {2001, "h"}, {2002, "i 7"},
        {2003, "5"}, {4000, "j"}, {9989, ""}}));
  // clang-format on
  const struct {
    const char* specifier;
    const char* selected;
  } cases[] = {
      {"2001", "abh"},         {"2001:1", "b"},
      {"slip(2)", "2"},        {"2002(7)", "cdi"},
      {"2002(8):2", ""},       {"SLIP(2)/2001", "h"},
      {"SLIP(3)/2001", ""},    {"SLIP/2002(7):2", "d"},
      {"ASSET(5)/4000", "fj"}, {"SLIP(1)/ASSET(5)/4000", "f"},
      {"SLIP(1)/4000", "fg"},  {"3000/2001", ""},
  };
  for (const auto& c : cases) {
    const auto specifier = ConvertExternalKeywordSpecifierStringToInternal(g_KwList, c.specifier);
    ASSERT_TRUE(specifier) << c.specifier;
    std::string selected;
    for (const StoredValue* stored : values.Select(*specifier)) selected += stored->value;
    EXPECT_EQ(selected, c.selected) << c.specifier;
  }
}

// 703 is a code, so "09" comes out as 9. A record in the body replaces the value of the header
// instead of adding a second one.
TEST(StoredValues, ABodyHoldsOverTheHeader) {
  const TestSession session(RT_T1, 2024, kDictionary);
  PermRecHeader header = PermRecHeader::Blank();
  header.SetText(field::Province, "09");
  EXPECT_EQ(Describe(StoredValues(g_KwList, header.Bytes(), "")), "9@1.1 ");
  EXPECT_EQ(Describe(StoredValues(g_KwList, header.Bytes(), YearRecord({{703, "11"}}))), "11@1.1 ");
}

TEST(StoredValues, ALongNameComesWhole) {
  const TestSession session(RT_T2, 2024, kDictionary);
  // The second piece of 60 begins with 0xFB, which would mark a value but here must stay part of
  // the name. The last piece holds just "Inc." and the note, which must not show in the joined
  // value.
  const std::string name = std::string(60, 'a') + std::string(60, '\xFB') + "Inc.";
  BodyWriter body(kPermBodyCapacity);
  AppendLongName(body, {.value = name, .marked = true, .noteNo = 2});
  const std::string record = std::string(PermRecHeader::Blank().Bytes()) + body.Bytes();
  EXPECT_EQ(Describe(StoredValues(g_KwList, record, "")), name + "@1.1 ");
}

}  // namespace
}  // namespace kvw1z
