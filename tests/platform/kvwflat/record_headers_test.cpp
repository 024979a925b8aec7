/*
 * Checks two record headers of fixed layout. The tests read or fill a header, change fields and
 * compare the resulting bytes, or list the fields as numbered keyword values through Describe.
 * Which values appear, and under which number, depends on the return type as well as on what the
 * header holds.
 */
#include "platform/kvwflat/record_headers.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/kvwflat/header_keywords.h"
#include "platform/os/bytes.h"

namespace kvw1z {
namespace {

// "number=value/companion", with a star for a marked value.
std::string Describe(const PermRecHeader& header, ReturnType type) {
  std::string text;
  for (const HeaderValue& value : HeaderValues(header, type))
    text += std::to_string(value.kwNo) + (value.marked ? "*=" : "=") + value.value +
            (value.companion.empty() ? "" : "/" + value.companion) + ";";
  return text;
}

TEST(PermRecHeader, WritesItsFieldsInPlaceAndKeepsEveryOtherByte) {
  std::string record(200, '\0');
  // Bytes counting up from 1 make a stray write visible. Of the 200, only the first 150 belong to
  // the header.
  std::iota(record.begin(), record.end(), '\x01');
  PermRecHeader header = PermRecHeader::Read(record);
  header.linkedClientId = 7;
  header.dataVersion = 4024;
  header.saveCounter = 2;
  header.roleCode = 4;
  header.SetText(field::FirstName, "Zoe");
  header.SetText(field::Province, "123");
  header.ClearMarks();
  header.Mark(field::Sin);
  header.Mark(field::Relationship);
  header.Mark(field::Kw706);
  header.SetSummaryCode(12);
  header.SetSummaryYear(2024);

  std::string expected = record.substr(0, 150);
  WriteInt<int32_t>(expected, 72, 7);
  WriteInt<int16_t>(expected, 80, 4024);
  WriteInt<int32_t>(expected, 120, 2);
  expected[132] = 4;
  // Texts are padded with blanks or cut to the width of their field, so "123" becomes "12" below.
  expected.replace(38, 30, "Zoe" + std::string(27, ' '));
  expected.replace(108, 2, "12");
  expected.replace(127, 2, "\x04\x01");
  // 2024 is held as 44 years from 1980, shifted above the six bits of code 12. The top bit was
  // already set in the bytes 0x87 0x88 and stays.
  WriteInt<uint16_t>(expected, 134, 0x8000 | 44 << 6 | 12);
  EXPECT_EQ(header.Bytes(), expected);
  EXPECT_EQ(header.SummaryYear(), 2024);
}

TEST(HeaderValues, OfAT1Member) {
  std::string record(150, ' ');
  // The text ends at its first zero byte, so the leftover "ite" must not show.
  record.replace(8, 12, std::string("Roy\0\0\0\0\0\0ite", 12));
  record.replace(82, 11, "130-692-544");
  // Ten bytes of date, then "02" for 701, "2" for 702, "1" for 704, "09" for 703 and " 2" for 705.
  record.replace(94, 18, "07-03-1965022109 2");
  WriteInt<int32_t>(record, 68, 0);
  WriteInt<int32_t>(record, 72, 17);
  WriteInt<int16_t>(record, 80, 910);
  record.replace(127, 2, "\x40\x01");
  PermRecHeader header = PermRecHeader::Read(record);
  EXPECT_EQ(Describe(header, RT_T1),
            "102=Roy;103=;107=130-692-544;108=07-03-1965;701=02;702=2;703=09;704*=1;705*= 2/17;");

  // With these three fields changed, 704 and 705 lose their marks, 706 appears, and the companion
  // of 705 is 5 instead of 17.
  header.dataVersion = 909;
  header.partnerId = 5;
  header.kw706 = '2';
  EXPECT_TRUE(Describe(header, RT_T1).ends_with("704=1;705= 2/5;706=2;"));
}

// The type decides along with the flags: 0x06 moves the name to 103 for a T5013 but leaves it at
// 102 for a T3.
TEST(HeaderValues, TheNameOfACorporationGoesByTheFlags) {
  const std::string name(60, 'N');
  const struct {
    ReturnType type;
    uint8_t flags;
    std::string values;
  } cases[] = {
      {RT_T2, 0, "102=" + name + ";704= ;"},
      {RT_T2, 0x04, "704= ;"},
      {RT_T5013, 0x06, "103=" + name + ";704= ;"},
      {RT_T3, 0x06, "102=" + name + ";704= ;"},
  };
  for (const auto& c : cases) {
    PermRecHeader header = PermRecHeader::Blank();
    header.SetText(field::Name, name);
    header.nameFlags = c.flags;
    header.ClearMarks();
    EXPECT_EQ(Describe(header, c.type), c.values);
  }
}

// The last word 0x5A5A is kept as 0x000A, and the first four bytes are cleared. With one byte too
// few, the version stays 0.
TEST(YearRecHeader, KeepsOnlyTheLowBitsOfItsLastWord) {
  const std::string stored("JUNK\xB8\x0FstmpsavestatZZ", 20);
  EXPECT_EQ(YearRecHeader::Read(stored).dataVersion, 4024);
  EXPECT_EQ(YearRecHeader::Read(stored).Bytes(),
            std::string("\0\0\0\0\xB8\x0Fstmpsavestat\x0A\0", 20));
  EXPECT_EQ(YearRecHeader::Read(stored.substr(0, 19)).dataVersion, 0);
}

}  // namespace
}  // namespace kvw1z
