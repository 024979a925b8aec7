/*
 * Checks the conversions between ANSI (Windows-1252), OEM (code page 850) and UTF-8. The system's
 * iconv is the measure where it converts a byte exactly; lookalikes, capitals and refused UTF-8
 * are spelled out by hand. Converting to OEM or from UTF-8 gives no result for a character without
 * a counterpart.
 */
#include "platform/os/code_pages.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace kvw1z {
namespace {

std::optional<std::string> ByIconv(const char* from, const char* to, std::string text) {
  char converted[8];
  char *in = text.data(), *out = converted;
  size_t inLeft = text.size(), outLeft = sizeof converted;
  iconv_t converter = iconv_open(to, from);
  // iconv returns how many characters it could only approximate, or -1 on failure, so 0 alone
  // means exact.
  const bool isExact = iconv(converter, &in, &inLeft, &out, &outLeft) == 0;
  iconv_close(converter);
  return isExact ? std::optional(std::string(converted, out)) : std::nullopt;
}

TEST(CodePages, EveryByteConvertsAsTheSystemConvertsIt) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    const std::string byte(1, static_cast<char>(code));
    // A byte that Windows-1252 leaves undefined becomes the control character of the same number:
    // 0x81 gives 0xC2 0x81.
    const std::string control = {'\xC2', byte[0]};
    EXPECT_EQ(AnsiToUtf8(byte), ByIconv("CP1252", "UTF-8", byte).value_or(control));
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(byte)), byte);
    EXPECT_EQ(AnsiToOem(byte), ByIconv("CP1252", "CP850", byte));
    if (const auto ansi = ByIconv("CP850", "CP1252", byte)) {
      EXPECT_EQ(OemToAnsi(byte), *ansi);
    }
  }
}

TEST(CodePages, AccentedLettersHaveCapitals) {
  // Subtracting 0x20 would turn ÷ into ×, and ß and µ have no capital in this code page, so these
  // stay as they are.
  const std::string lower = Utf8ToAnsi("azàéñöþÿšœžß÷µAÉ").value();
  std::string upper;
  for (char c : lower) upper += AnsiToUpper(c);
  EXPECT_EQ(AnsiToUtf8(upper), "AZÀÉÑÖÞŸŠŒŽß÷µAÉ");
}

TEST(CodePages, BoxesBecomeLookalikes) { EXPECT_EQ(OemToAnsi("\xDA\xC4\xB3"), "+-\xA6"); }

TEST(CodePages, Utf8IsRefusedWhenMalformedOrBeyondAnsi) {
  EXPECT_EQ(Utf8ToAnsi("Cœur d’été"), "C\x9Cur d\x92\xE9t\xE9");
  // U+0080 is refused because byte 0x80 is the euro sign. The last one is U+120AC, which would
  // pass for the euro sign, U+20AC, if cut to 16 bits.
  for (const char* beyond : {"Ł", "\xC2\x80", "\xF0\x92\x82\xAC"}) {
    EXPECT_TRUE(IsValidUtf8(beyond)) << beyond;
    EXPECT_EQ(Utf8ToAnsi(beyond), std::nullopt) << beyond;
  }
  // Among these are overlong forms of the slash and of é, a surrogate, and a number above
  // U+10FFFF.
  for (const char* malformed : {"\xE9t\xE9", "\x80", "\xC3", "\xC0\xAF", "\xE0\x83\xA9",
                                "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(malformed)) << malformed;
    EXPECT_EQ(Utf8ToAnsi(malformed), std::nullopt) << malformed;
  }
}

}  // namespace
}  // namespace kvw1z
