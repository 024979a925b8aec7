/*
 * Checks when a keyword applies, from the controller above it in its group and from the rule
 * tables kept by keyword. The first tests ask KwApplicabilityRule about single lines of a small
 * made-up dictionary, after placing the values that should open or shut them. The last two walk
 * the rule tables themselves and hold them against the dictionaries that ship with each return
 * type.
 */
#include "keywords/rules/keyword_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/by_keyword/tables.h"
#include "placed_values.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

// 13286 has a rule that asks for code 5 of 13277, unless a controller has allowed it.
constexpr char kDictionary[] = R"(
  list 9
  end
  list 18
  end
  group
    1 code list=9
    13286 kind=if-yes
    14213 kind=if-yes
  end
  group
    14414 kind=if-yes
  end
  group
    14536 kind=if-yes
    10 code list=9
    11 kind=if-yes
    12 kind=if-no
    20 code list=9
    21 code list=18
    22 kind=if-yes
    14620 kind=if-no
    31020 kind=if-no
    13941 kind=own-rule
    14594
  end
  14596 kind=own-rule
)";

struct Case {
  const char* name;
  std::vector<PlacedValue> values;
  int kw;
  bool applies;
};

// All cases of a call share one session. That works because PlaceValues clears the store first, so
// no case sees the values of the one before.
void Expect(ReturnType type, int year, const std::vector<Case>& cases) {
  const TestSession session(type, year, kDictionary);
  for (const Case& c : cases) {
    PlaceValues(c.values);
    EXPECT_EQ(KwApplicabilityRule(PosOf(c.kw)), c.applies) << c.name;
  }
}

// The nearest code list above a line decides, even when it is unanswered: 22 stays shut with 10 at
// yes, because 20 lies between them and is empty. Whether a list counts depends on the return:
// with 20 at yes and 21 at no, 22 follows 20 on a T1 but 21 on a T2.
TEST(KeywordRules, ALineFollowsTheNearestControllerOfItsRow) {
  Expect(RT_T1, 2024,
         {
             {"yes", {{10, "1"}}, 11, true},
             {"no", {{10, "2"}}, 11, false},
             {"unanswered", {}, 11, false},
             {"yes in another row", {{10, "1", 2}}, 11, false},
             {"the opposite line, yes", {{10, "1"}}, 12, false},
             {"the opposite line, unanswered", {}, 12, true},
             {"a farther controller", {{10, "1"}}, 22, false},
             {"past a list of other returns", {{20, "1"}, {21, "2"}}, 22, true},
             {"no controller", {}, 14536, true},
         });
  Expect(RT_T2, 2024, {{"a corporation's list", {{20, "1"}, {21, "2"}}, 22, false}});
}

// Pairs of cases pin the first year of a rule: with the controller at yes, 14213 applies for 2006
// and not for 2007, and 31020 turns from applying to not applying between 2017 and 2018.
TEST(KeywordRules, OnlySomeLinesAnswerToTheirOwnRuleAsWell) {
  Expect(RT_T1, 2007,
         {
             {"in the first group", {{1, "1"}}, 14213, false},
             {"a rule that the controller satisfies", {{1, "1"}}, 13286, true},
             {"the same kind of rule without a controller", {}, 13941, false},
             {"just after the first group", {}, 14414, false},
             {"in a later group", {}, 14620, true},
         });
  Expect(RT_T1, 2006, {{"in the first group, too early", {{1, "1"}}, 14213, true}});
  Expect(RT_T3, 2018, {{"a listed line", {}, 31020, false}});
  Expect(RT_T3, 2017, {{"a listed line, too early", {}, 31020, true}});
}

TEST(KeywordRules, ARuleNeedsAGroupAndAFieldKind) {
  Expect(RT_T1, 2024, {{"no kind", {}, 14594, true}, {"no group", {}, 14596, true}});
}

// A multiset keeps a number that occurs twice, which a plain set would hide from the next test.
std::multiset<int> KeywordsWithRules() {
  std::multiset<int> kwNos;
  for (const KeywordRules table : AllKeywordRules())
    for (const KeywordRule& rule : table) kwNos.insert(rule.keywords);
  return kwNos;
}

TEST(KeywordRules, NoKeywordHasTwo) {
  const std::multiset<int> kwNos = KeywordsWithRules();
  for (const int kwNo : kwNos) EXPECT_EQ(kwNos.count(kwNo), 1) << kwNo;
}

// The number means something else on this return, where its rule would shut the keyword out.
bool IsExempt(ReturnType type, int kwNo) {
  if (type == RT_T2) return IsOneOf(kwNo, {27334, 27335, 27346, 29005, 29006, 29012});
  return (type == RT_T1 && kwNo == 12716) || (type == RT_T5013 && kwNo == 27008);
}

TEST(KeywordRules, TheShippedDictionariesLetEveryRuleRun) {
  const std::multiset<int> kwNos = KeywordsWithRules();
  std::multiset<int> unshipped = kwNos;
  for (const ReturnType type : {RT_T1, RT_T2, RT_T3, RT_T5013}) {
    // Without a dictionary text the session takes the shipped one of the return type.
    const TestSession session(type, 2024);
    for (const int kwNo : kwNos) {
      const int kwIndex = FindKeywordIndex(kwNo);
      // Skipping comes before the erase, so a return where the number is exempt does not count as
      // a place where its rule can run.
      if (kwIndex < 0 || IsExempt(type, kwNo)) continue;
      unshipped.erase(kwNo);
      EXPECT_TRUE(AttrOf(kwIndex).InGroup() && AttrOf(kwIndex).Kind() != kKindNone)
          << kwNo << " of type " << type;
    }
  }
  // What is left here has a rule but is in no dictionary where that rule could be used.
  EXPECT_EQ(unshipped, std::multiset<int>{});
}

}  // namespace
}  // namespace kvw1z
