/*
 * Checks the conversion of a keyword specifier into a QualifiedKeyword_t, using a small dictionary
 * given to the session. A specifier is a keyword, by number or by name in any case, with an
 * optional code in brackets and a column after a colon. Up to two qualifying keywords may stand
 * before it, each followed by a slash.
 */
#include "platform/kvwkw/specifier.h"

#include <gtest/gtest.h>

#include "platform/kvwkw/kw_list.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

constexpr char kDictionary[] = R"(
  107 SIN
  12833 Client-Code
  group
    20 SLIP code
    21 amount
    22 PART code links=DETAIL
  end
  group linked DETAIL
    30
  end)";

auto Convert(const char* text) {
  return ConvertExternalKeywordSpecifierStringToInternal(g_KwList, text);
}

TEST(Specifier, NamesKeywordsByNumberOrName) {
  const TestSession session(RT_T1, 2024, kDictionary);
  // The same prefix fills different fields: SLIP is in the group of 21 and becomes keyKw, while
  // PART links to the group of 30 and becomes linkKw.
  const struct {
    const char* text;
    QualifiedKeyword_t expected;
  } cases[] = {
      {"107", {.kwNo = 107}},
      {"sin", {.kwNo = 107}},
      {"CLIENT-code", {.kwNo = 12833}},
      {"KW21", {.kwNo = 21}},
      {"20(3)", {.kwNo = 20, .code = 3}},
      {"21:20", {.kwNo = 21, .column = 20}},
      {"SLIP/21", {.keyKw = 20, .kwNo = 21}},
      {"SLIP(2)/21", {.keyKw = 20, .keyValue = 2, .kwNo = 21}},
      {"PART(4)/30", {.linkKw = 22, .linkValue = 4, .kwNo = 30}},
      {" 20 (1) / part( 2 )/30(3) : 4", {20, 1, 22, 2, 30, 3, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(Convert(c.text), c.expected) << c.text;
}

TEST(Specifier, RefusesAnythingElse) {
  const TestSession session(RT_T1, 2024, kDictionary);
  // 65643 and 4294967403 would be 107 if cut to 16 or 32 bits. Names must match whole, columns end
  // at 20, and a qualifying keyword takes no column.
  for (const char* text : {"",      "0",      "108",        "SI",         "SINS",
                           "-107",  "65643",  "4294967403", "107x",       "107(",
                           "107()", "107(x)", "107(1)(2)",  "107(-1)",    "107(4294967297)",
                           "(1)",   "107:",   "107:21",     "107:1:2",    "/107",
                           "107/",  "99/21",  "20:1/21",    "20/20/22/30"})
    EXPECT_EQ(Convert(text), std::nullopt) << text;
}

}  // namespace
}  // namespace kvw1z
