/*
 * Asks PosIsApplicable about single positions in a small dictionary made for the purpose. Expect
 * opens one session for a return type and year, then lays down the values of each case and
 * compares the answer. Year, jurisdiction, the code at the head of a row and the link that leads
 * to a group each have their own cases.
 */
#include "keywords/rules/applicability.h"

#include <gtest/gtest.h>

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/reduced_return.h"
#include "placed_values.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

// Keyword 10 heads the first group, and 11 is open under its codes 2 and 3. Its members 12 and 13
// both link to group L, where 20 is open for code 5 and 21 for selector 2.
constexpr char kDictionary[] = R"(
  703 code
  1 off
  2 years=..2020
  3 jurisdictions=4
  14178
  14733
  14580 jurisdictions=9
  30249 jurisdictions=9
  30010 code
  27424
  group
    10 code for-codes=9
    11 for-codes=2,3
    12864 kind=fixed-code-set
    12866 kind=fixed-code-set
    12888 kind=fixed-code-set
    30110 code
    30264 kind=by-code-30110 for-codes=6
    12 code links=L selector=1
    13 code links=L selector=2 kind=head-selects
  end
  group linked L
    20 for-codes=5
    21 for-selectors=2
  end
  group
    20500 code
    20140 kind=by-code-20500
    20130 kind=by-code-20500
    20501
  end
)";

struct Case {
  const char* name;
  std::vector<PlacedValue> values;
  int kw;
  bool applies;
  // With 0 the position is under no link, and a selector then rules nothing out.
  int linkSlot = 0;
};

void Expect(ReturnType type, int year, const std::vector<Case>& cases) {
  const TestSession session(type, year, kDictionary);
  for (const Case& c : cases) {
    // An empty list has to clear the values of the case before: "no code" for 20140 follows a case
    // with code 3.
    PlaceValues(c.values);
    KwPos pos = PosOf(c.kw);
    pos.linkSlot = c.linkSlot;
    EXPECT_EQ(PosIsApplicable(pos), c.applies) << c.name;
  }
}

// Some keywords go by more than their option: 30249 is refused in 9 and 14580 applies without a
// jurisdiction, though both list 9. 14178 applies in 12 for 2024 but not for 2003.
TEST(Applicability, AKeywordNeedsItsFormYearAndJurisdiction) {
  Expect(RT_T1, 2024,
         {
             {"unknown", {}, 999, false},
             {"form off", {}, 1, false},
             {"another year", {}, 2, false},
             {"its province", {{703, "4"}}, 3, true},
             {"another province", {{703, "5"}}, 3, false},
             {"14178 in 12", {{703, "12"}}, 14178, true},
             {"14178 in 2", {{703, "2"}}, 14178, false},
             {"14733 in 2", {{703, "2"}}, 14733, true},
             {"14733 nowhere", {}, 14733, false},
         });
  Expect(RT_T1, 2003, {{"14178 in 12, early", {{703, "12"}}, 14178, false}});
  Expect(RT_T3, 2023,
         {{"30249 in 13", {{30010, "13"}}, 30249, true},
          {"30249 despite its mask", {{30010, "9"}}, 30249, false},
          {"14580", {}, 14580, true}});
  Expect(RT_T3, 2024, {{"30249 in 13, late", {{30010, "13"}}, 30249, false}});
}

// A 4 at the head of row 2 does not touch row 1. In group L the linking value counts, so 12 with 5
// opens 20 under head 1; through 13 it is the head that counts, and 5 there opens 20 though 13
// holds 1.
TEST(Applicability, TheCodeOfARowOrLinkSelectsItsLines) {
  Expect(RT_T1, 2024,
         {
             {"allowed", {{10, "2"}}, 11, true},
             {"ruled out", {{10, "4"}}, 11, false},
             {"head in another row", {{10, "4", 2}}, 11, true},
             {"the head itself", {{10, "4"}}, 10, true},
             {"in set B", {{10, "13"}}, 12864, true},
             {"not in set B", {{10, "12"}}, 12888, true},
             {"in neither set", {{10, "46"}}, 12866, false},
             {"by 30110", {{10, "1"}, {30110, "6"}}, 30264, true},
             {"not by the head", {{10, "6"}, {30110, "1"}}, 30264, false},
             {"linking value", {{10, "1"}, {12, "5"}}, 20, true, 1},
             {"linking value rules out", {{10, "5"}, {12, "1"}}, 20, false, 1},
             {"head of the linking value", {{10, "5"}, {13, "1"}}, 20, true, 1},
             {"link's selector", {{13, "1"}}, 21, true, 1},
             {"another link's selector", {{12, "1"}}, 21, false, 1},
             {"no link", {}, 21, true},
         });
}

TEST(Applicability, ACodeWithoutAnOptionByteRestrictsAndRequiresNothing) {
  const TestSession session(RT_T1, 2024, kDictionary);
  // 256 is the first number past a byte; the others are the largest 32-bit int and a negative
  // number.
  for (const char* code : {"256", "2147483647", "-5"}) {
    PlaceValues({{10, code}});
    EXPECT_TRUE(PosIsApplicable(PosOf(11))) << code;
    EXPECT_FALSE(OptionRequiresCode(FindKeywordIndex(11), KwCode(10))) << code;
  }
  // Code 2 is listed for keyword 11, which shows that the refusals above come from the codes.
  EXPECT_TRUE(OptionRequiresCode(FindKeywordIndex(11), 2));
}

TEST(Applicability, AnOld14567Of93RulesOutCode3) {
  const TestSession session(RT_T1, 2024);
  PlaceValues({{12154, "3"}});
  EXPECT_TRUE(PosIsApplicable(PosOf(12096)));
  // The 12154 value stays as it was, so this global alone turns the answer.
  g_T1ReaderKw14567 = 93;
  EXPECT_FALSE(PosIsApplicable(PosOf(12096)));
}

// The same code 2 opens 20140 for a T2 and 20130 for a T5013. Without a code 20140 is open.
TEST(Applicability, Keyword20500SelectsByReturnType) {
  Expect(RT_T2, 2024,
         {{"its code", {{20500, "2"}}, 20140, true},
          {"another code", {{20500, "3"}}, 20140, false},
          {"no code", {}, 20140, true},
          {"corporation", {{20500, "2"}}, 20130, false}});
  Expect(RT_T5013, 2024, {{"partnership", {{20500, "2"}}, 20130, true}});
}

TEST(Applicability, AReducedT2ReturnKeepsOnlyTheListedGroups) {
  // In 2008 the 1 in 27424 has no effect yet; from the cases for 2009 on it closes 11 and 20140.
  Expect(RT_T2, 2008, {{"too early", {{27424, "1"}}, 11, true}});
  Expect(RT_T2, 2009,
         {{"listed", {{27424, "1"}}, 20501, true},
          {"excluded", {{27424, "1"}}, 20140, false},
          {"not listed", {{27424, "1"}}, 11, false},
          {"linked", {{27424, "1"}}, 20, true}});

  const TestSession session(RT_T2, 2024, kDictionary);
  EXPECT_FALSE(IsReducedModeKeyword(FindKeywordIndex(10), /*strict=*/false));
  EXPECT_TRUE(IsReducedModeKeyword(FindKeywordIndex(11), /*strict=*/false));
}

}  // namespace
}  // namespace kvw1z
