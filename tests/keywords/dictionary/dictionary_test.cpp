/*
 * Builds small dictionaries from source text and checks what the keyword functions answer about
 * names, groups, links, forms, types and years. Most tests open a session on the source and ask
 * the free functions, which take the index of a keyword and not its number, so Index translates
 * first. Where the year or version of the file matters, Compile makes the sections, a test may
 * alter their bytes, and Load packs them into a file and reads that into a list of the test's own.
 * Index 0 is no keyword, so a lone keyword has index 1.
 */
#include "keywords/dictionary/dictionary.h"

#include <gmock/gmock.h>

#include "support/test_session.h"
#include "sysfiles/compiler.h"

namespace kvw1z {
namespace {

using testing::ElementsAre;

int Index(int kwNo) { return FindKeywordIndex(kwNo); }

sysfiles::Sections Compile(const char* source, int programYear) {
  return sysfiles::CompiledDictionary(RT_T1, {{"fixture", source}}).SectionsFor(programYear);
}

bool Load(CKwList& list, const sysfiles::Sections& sections, int version, int taxYear) {
  // file is declared after folder and so is destroyed before it, while the folder is still there.
  // The list is read only if the file opened, and a failure of either gives false.
  const TempFolder folder;
  SysFileIn file;
  return file.Init(folder.Write("file", sysfiles::PackSysFile(sections, version))) &&
         list.Init(file, RT_T1, taxYear);
}

TEST(Dictionary, FindsKeywordsAndAnswersForAnyIndex) {
  const TestSession session(RT_T1, 2024, "32767 Last\n5 FIRST\n300");
  // Three keywords and the empty place at index 0 make four.
  EXPECT_EQ(KwCount(), 4);
  EXPECT_EQ(KeywordName(Index(32767)), "Last");
  EXPECT_EQ(KeywordName(Index(5)), "FIRST");
  EXPECT_EQ(KeywordName(Index(300)), "KW300");
  // 4 and 6 are the neighbours of 5, and 32768 is one past the highest number here. 65541 is 65536
  // + 5, and would be found as 5 if it were cut to 16 bits.
  for (const int kwNo : {-1, 4, 6, 32768, 65541}) EXPECT_EQ(Index(kwNo), -1) << kwNo;
  // These indexes are one below the range, the empty place and one past the end. A failed search
  // gives -1, so callers may pass its result straight on.
  for (const int kwIndex : {-1, 0, 4}) {
    EXPECT_EQ(KeywordName(kwIndex), "");
    EXPECT_EQ(GetKeywordDisplayType(kwIndex), kTypeNone);
    EXPECT_FALSE(IsGroupHeadKw(kwIndex) || FormOf(kwIndex).IsOn());
  }
}

TEST(Dictionary, GroupsAreRangesAndLinkedGroupsPrecedeTheData) {
  const TestSession session(RT_T1, 2024, R"(
    10
    group
      20
      21 sub-rows links=L selector=7
    end
    group single permanent
      30
    end
    group linked L
      40
      41
    end)");
  // The linked group is last in the source but gets the lowest indexes, so 10 is the first keyword
  // of the data.
  EXPECT_EQ(FirstDataKwIndex(), Index(10));
  EXPECT_THAT(KeywordGroups(),
              ElementsAre(KwRange{Index(20), Index(21)}, KwRange{Index(30), Index(30)}));
  // A keyword outside the groups is a range of one. 40 opens its linked group and still is no
  // group head, and KeywordGroups leaves that group out.
  EXPECT_EQ(GetGroupRange(Index(10)), (KwRange{Index(10), Index(10)}));
  EXPECT_EQ(GetGroupRange(Index(41)), (KwRange{Index(40), Index(41)}));
  for (const int kwNo : {10, 20, 21, 30, 40, 41})
    EXPECT_EQ(IsGroupHeadKw(Index(kwNo)), kwNo == 20 || kwNo == 30) << kwNo;
  EXPECT_GT(GroupFormSwitch(Index(21)), 1);
  EXPECT_EQ(GroupFormSwitch(Index(30)), 1);
  EXPECT_EQ(AttrOf(Index(30)).Storage(), StorageClass::kPermanent);

  EXPECT_EQ(LinkOf(Index(20)), nullptr);
  // The link belongs to 21 alone and not to its group. The lines below follow the pointer, so the
  // test has to stop here if it is null.
  ASSERT_NE(LinkOf(Index(21)), nullptr);
  EXPECT_EQ(LinkOf(Index(21))->linkedFirstIndex, Index(40));
  EXPECT_EQ(LinkOf(Index(21))->selector, 7);
}

TEST(Dictionary, KeepsFormsMasksAndOptionBytes) {
  const TestSession session(RT_T2, 2024, R"(
    10 occurs=3 length=9 minimum=-1 jurisdictions=2,24 for-codes=2,4..5,255
    11 for-codes=1
    group linked L
      40 for-selectors=2
    end)");
  EXPECT_EQ(FormOf(Index(10)), (KwForm{-1, 3, 9}));
  EXPECT_EQ(FormOf(Index(11)), (KwForm{0, 1, 0}));
  // Jurisdiction n has bit n - 1: 2 gives 0x2 and 24 gives 0x800000. Where none is named, the mask
  // is 1, the bit of jurisdiction 1.
  EXPECT_EQ(JurisdictionMaskOf(Index(10)), 0x800002U);
  EXPECT_EQ(JurisdictionMaskOf(Index(11)), 1U);
  // 255 stands for itself and every code above it, so 256 and INT_MAX are allowed while 254 is
  // not.
  for (const int code : {2, 4, 5, 255, 256, INT_MAX})
    EXPECT_TRUE(OptionAllowsCode(Index(10), code)) << code;
  for (const int code : {1, 3, 254}) EXPECT_FALSE(OptionAllowsCode(Index(10), code));
  // for-selectors limits the selectors of a link and not the codes, so code 1 is allowed on 40
  // where selector 1 is refused.
  EXPECT_TRUE(OptionAllowsCode(Index(40), 1));
  EXPECT_FALSE(OptionAllowsLinkSelector(Index(40), 1));
  EXPECT_TRUE(OptionAllowsLinkSelector(Index(40), 2));
}

TEST(Dictionary, SomeKeywordsHaveTypesOfTheirOwn) {
  // Several cases differ only in the return type or the year. A date displays as 9 for 28857 in
  // 2022 and as 4 from 2023, and for 29141 as 9 in a T2 and as 4 in a T5013. 12848 and 12849 have
  // the same attributes, and only the first uses a coded companion.
  const struct {
    ReturnType type;
    int year;
    const char* keyword;
    int display;
    int data;
    bool codedCompanion;
  } cases[] = {
      {RT_T2, 2024, "27893 type=5 kind=44", 7, 0, false},
      {RT_T2, 2024, "27893 date", 4, 0, false},
      {RT_T2, 2023, "28857 date", 4, 0, false},
      {RT_T2, 2022, "28857 date", 9, 0, false},
      {RT_T5013, 2024, "29141 date", 4, 0, false},
      {RT_T2, 2024, "29141 date", 9, 0, false},
      {RT_T2, 2024, "27841 companion=code", 1, 4, false},
      {RT_T5013, 2013, "29126 companion=code", 1, 4, false},
      {RT_T5013, 2014, "29126 companion=code", 1, 2, true},
      {RT_T1, 2024, "705 code companion=code", 2, 2, false},
      {RT_T1, 2024, "12848 amount companion=text", 4, 1, true},
      {RT_T1, 2024, "12849 amount companion=text", 4, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyword);
    const TestSession session(c.type, c.year, c.keyword);
    EXPECT_EQ(GetKeywordDisplayType(1), c.display);
    EXPECT_EQ(GetKeywordDataType(1), c.data);
    EXPECT_EQ(KwUsesCodedCompanion(1), c.codedCompanion);
  }
}

TEST(Dictionary, TheYearMaskFollowsTheDistanceFromTheFilesYear) {
  const struct {
    int storedYear;
    int taxYear;
    unsigned mask;
  } cases[] = {{15, 2015, 0x80},   {95, 1998, 0x10},   {100, 2001, 0x40},
               {2016, 2036, 0x01}, {2016, 2010, 0x80}, {2016, INT_MIN, 0x80}};
  for (const auto& c : cases) {
    CKwList list;
    ASSERT_TRUE(Load(list, Compile("10", c.storedYear), sysfiles::kFormatVersion, c.taxYear));
    EXPECT_EQ(list.YearMask(), c.mask) << c.storedYear << " " << c.taxYear;
  }
}

TEST(Dictionary, AKeywordIsCurrentInItsYearsAlsoOnAnEarlierFile) {
  // One file of 2020 serves all four years, so it has to keep keywords that start only after its
  // own year.
  const auto sections = Compile("10 years=2021..2022\n11 years=2022..\n12 retired", 2020);
  for (const int year : {2020, 2021, 2022, 2023}) {
    CKwList list;
    ASSERT_TRUE(Load(list, sections, sysfiles::kFormatVersion, year));
    EXPECT_EQ(list.IsCurrent(1), year == 2021 || year == 2022) << year;
    EXPECT_EQ(list.IsCurrent(2), year >= 2022) << year;
    EXPECT_FALSE(list.IsCurrent(3));
  }
}

TEST(Dictionary, ReadsTheShortHeaderOfVersion4) {
  auto sections = Compile("10 TWELVE-CHARS", 2020);
  // Four bytes take the place of the 20 of the present header. Their number is given because they
  // include zero bytes, at the first of which a C string would end.
  sections[kSectionKeywords].replace(0, 20, "\x14\0\2\0", 4);
  CKwList list;
  ASSERT_TRUE(Load(list, sections, 4, 2021));
  EXPECT_EQ(list.IsForName("twelve-chars"), 1);
  // 0x40 is a distance of one year, so the year 2020 has come through the short header.
  EXPECT_EQ(list.YearMask(), 0x40U);
}

TEST(Dictionary, TheAuxiliaryRecordsAreShortWhereTheNamesAre) {
  using namespace std::string_literals;
  // The length of the longest name in the dictionary decides the padding: one byte after the 13
  // characters with TWELVE-CHARS, seven with SHORT. The records are thus 18 or 24 bytes long.
  for (const auto& [source, gap] : {std::pair{"10 TWELVE-CHARS", 1}, {"10 SHORT", 7}}) {
    auto sections = Compile(source, 2020);
    const std::string record = "THIRTEEN-CHAR" + std::string(gap, '?') + "\7\0\xFF\xFF"s;
    sections[kSectionAuxTable] = "\2\0"s + record + record;
    CKwList list;
    ASSERT_TRUE(Load(list, sections, sysfiles::kFormatVersion, 2020));
    ASSERT_EQ(list.AuxTable().size(), 2U);
    // The second record is the one compared, since a wrong record length would leave the first
    // intact. The question marks in the gap must not show in the name.
    EXPECT_EQ(list.AuxTable()[1], (KwAuxRecord{"THIRTEEN-CHAR", 7, -1}));
    // With one byte less the second record is incomplete, and the whole load fails instead of
    // giving a shorter table.
    sections[kSectionAuxTable].pop_back();
    EXPECT_FALSE(Load(list, sections, sysfiles::kFormatVersion, 2020));
  }
}

TEST(Dictionary, AFirmEditionRequiresTwoKeywordsFrom2008) {
  TestSession session(RT_T1, 2008, "15035 keeps-results required=1\n15037");
  EXPECT_EQ(AttrOf(Index(15035)).RequiredLevel(), 1);
  // The setting takes effect in the open session: it raises 15035 from level 1 to 2, takes its
  // keeps-results away, and requires 15037, for which the source asks nothing.
  session.Configure("quorveltax = yes");
  for (const int kwNo : {15035, 15037}) {
    EXPECT_EQ(AttrOf(Index(kwNo)).RequiredLevel(), 2);
    EXPECT_FALSE(AttrOf(Index(kwNo)).Has(kFlagKeepsResults));
  }
  // 2007 is the last year before the rule, and there 15035 has the flag that its source gives it.
  session.Reopen(2007);
  EXPECT_TRUE(AttrOf(Index(15035)).Has(kFlagKeepsResults));
}

}  // namespace
}  // namespace kvw1z
