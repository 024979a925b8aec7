/*
 * Posts findings straight to a check object, or hands amounts and rows to the helpers beside it,
 * and compares what comes back. Two tests give the shared fixture a check and its cases; the tests
 * of the full list and of the rows open a TestSession themselves, before the object or the rows
 * that depend on it.
 */
#include "checks/base/chk.h"

#include <gtest/gtest.h>

#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "checks/t5013/chk_t5013.h"
#include "keywords/store/value_table.h"
#include "support/check_fixture.h"
#include "support/test_session.h"

namespace kvw1z {
namespace {

TEST(Chk, AMarkedValueWaivesOnlyWarnings) {
  const auto postEveryType = [](Chk& chk) {
    // Thirteen types are posted and eight findings are expected, so five types leave nothing on a
    // marked value, kWarning2 and kWarning6 among them.
    for (int type = 0; type <= 12; ++type) chk.PostKw(ChkPostType{type}, 107, 722);
  };
  ExpectFindingsOf<ChkT1>(postEveryType, {{"marked",
                                           2024,
                                           {{107, "1"}, Marked(At(107))},
                                           {{722, kError1, At(107)},
                                            {722, kNotice3, At(107)},
                                            {722, kError5, At(107)},
                                            {722, kNotice7, At(107)},
                                            {722, kNotice8, At(107)},
                                            {722, kNotice9, At(107)},
                                            {722, kNotice10, At(107)},
                                            {722, kNotice11, At(107)}}}});
}

TEST(Chk, AFullListKeepsItsFirstItems) {
  const TestSession session(RT_T1, 2024);
  ChkT1 chk;
  for (int message = 0; message <= 101; ++message) {
    chk.PostKw(kWarning2, 107, message);
    chk.PostKw(kError1, 107, message);
  }
  // 102 posts of each type overrun both lists. A list of 100 items that ends with message 100 has
  // none for message 0, and message 101 finds no room.
  EXPECT_EQ(chk.Findings().listA.size(), 100U);
  EXPECT_EQ(chk.Findings().listA.back().message, 100);
  EXPECT_EQ(chk.Findings().listB.back().message, 10);
}

TEST(Chk, PartnershipsGet1049For850) {
  ExpectFindingsOf<ChkT5013>([](Chk& chk) { chk.PostKw(kNotice7, 102, 850, "why"); },
                             {{"850", 2024, {}, {{1049, kNotice7, At(102), "why"}}}});
}

TEST(Amounts, CompareAsDecimalNumbers) {
  EXPECT_TRUE(IsSameAmount(100.10 + 200.20, 300.30));
  // In binary floating point 0.1 + 0.2 comes out slightly above 0.3, so a plain comparison would
  // say true. The next line bounds the tolerance: a single cent must still count at twelve digits.
  EXPECT_FALSE(IsAbove(0.1 + 0.2, 0.3));
  EXPECT_TRUE(IsAbove(999999999999.99, 999999999999.98));
  EXPECT_EQ(FormatAmountPair(1234.5, 0), " $ 1,234.50  ($ 0.00)");
}

TEST(Vocabulary, TheKindOfARowIsItsLast12742) {
  const TestSession session(RT_T3, 2024, "group repeating\n 12742 code sub-rows\nend");
  KwInsert(KwNewItem(PosOf(12742, 1, 1), "4"));
  KwInsert(KwNewItem(PosOf(12742, 1, 2), "6"));
  KwInsert(KwNewItem(PosOf(12742, 3, 1), "5"));
  // Row 1 holds 4 and then 6, and the later sub-row wins; row 2 has no sub-row and gives 0.
  EXPECT_EQ(Kw12742CodeInRow(1), 6);
  EXPECT_EQ(Kw12742CodeInRow(2), 0);
  EXPECT_EQ(Kw12742CodeInRow(3), 5);
}

}  // namespace
}  // namespace kvw1z
