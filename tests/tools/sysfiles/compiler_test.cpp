/*
 * Compiles short source texts held in the tests and checks where and why they are refused, or what
 * they parse to. The tests of bad input pair a text with the start of the expected SourceError
 * message; each text is compiled alone as a file called f, so the message opens with f and a line
 * number. The last test writes two real files that include each other, because an include is
 * looked up on disk.
 */
#include "sysfiles/compiler.h"

#include <gmock/gmock.h>

#include "platform/os/numbers.h"
#include "support/temp_folder.h"

namespace kvw1z::sysfiles {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// The pattern once for each number from 1 on; it may use the number twice.
std::string Repeat(const char* pattern, int count) {
  std::string text;
  // Some patterns, such as the one with `minimum=`, use the number twice; a pattern with one place
  // leaves the second argument unused.
  for (int i = 1; i <= count; ++i) text += Format(pattern, i, i);
  return text;
}

// Keywords 1, 2, ... each with a jurisdiction set of its own: all pairs of the codes 1 to 23.
std::string KeywordsWithPairsOfJurisdictions(int count) {
  std::string text;
  int kwNo = 0;
  for (int first = 1; first <= 23; ++first)
    for (int second = first + 1; second <= 23 && kwNo < count; ++second)
      text += Format("%d jurisdictions=%d,%d\n", ++kwNo, first, second);
  return text;
}

struct BadSource {
  std::string text;
  const char* error;
};

TEST(Compiler, RefusesABadDictionaryWithFileLineAndReason) {
  const BadSource cases[] = {
      {"10\n\n# comment\n10", "f:4: keyword 10 is already at f:1"},
      {"10 Sin\n11 SIN", "f:2: the name SIN is already at f:1"},
      {"10\n11 KW10", "f:2: the name KW10 is already"},
      {"10 A/B", "f:1: a name has at most"},
      {"32768", "f:1: '32768' is not a number from 1 to 32767"},
      {"9951", "f:1: 9900 to 9999 are control numbers"},
      {"10 amonut", "f:1: unknown attribute 'amonut'"},
      {"10 kind=", "f:1: 'kind=' has no value"},
      {"10 kind=64", "f:1: '64' is not a number from 0 to 63"},
      {"10 only=t4", "f:1: unknown word 't4'"},
      {"10 years=2020..2019", "f:1: '2019' is not a number from 2020"},
      {"10 list=20", "f:1: there is no code list 20"},
      {"10 links=L", "f:1: there is no linked group L"},
      {"group linked L\n10 links=L\nend", "f:2: linked groups do not nest"},
      {"group\n10 permanent\nend", "f:2: a group is stored as a whole"},
      {"group\n10\ngroup\n11\nend", "f:1: no `end` closes this"},
      {"list 1\nend\nlist 1\nend", "f:3: code list 1 is already at f:1"},
      {"list 1 whole\nend", "f:1: `list` takes a number, `default=` a code, and `complete`"},
      {"list 240\nend", "f:1: code list 240 is dynamic"},
      {"list 1\n1\n1\nend", "f:3: the list has this code twice"},
      {"list 1\n1 \"open\nend", "f:2: the text has no closing quote"},
      {"include missing.txt", "f:1: there is no file missing.txt"},
      {Repeat("group\n%d\nend\n", 1024), "f:3070: the file has no room for more groups"},
      {Repeat("%d minimum=%d\n", 256), "f:256: the file has no room for more combinations"},
      {Repeat("%d for-codes=%d\n", 255) + "300 for-codes=1,2\n301 for-codes=1,3\n302 for-codes=1,4",
       "f:258: the file has no room for more sets of codes"},
      {KeywordsWithPairsOfJurisdictions(86),
       "f:86: the file has no room for more sets of jurisdictions"},
      {"list 1\n" + Repeat("%d\n", 10'000) + "end", "f:1: the file has no room for more codes"},
  };
  for (const BadSource& c : cases) {
    const auto compile = [&] { CompiledDictionary(RT_T1, {{"f", c.text}}); };
    EXPECT_THAT(compile, ThrowsMessage<SourceError>(StartsWith(c.error)));
  }
}

TEST(Compiler, RefusesABadMessage) {
  // In the last case each text takes 80 bytes with its closing zero. After the pool's leading byte
  // 819 of them end at 65521, and the 820th passes 65535.
  const BadSource cases[] = {
      {"2 Two\n2 Again", "f:2: the numbers must rise"},
      {"2", "f:1: the message has no text"},
      {"2 " + std::string(81, 'x'), "f:1: the text is longer than 80"},
      {"2 5 €", "f:1: the text has a character that code page 850 lacks"},
      {Repeat("%d %079d\n", 820), "f:820: the file has no room for more message texts"},
  };
  for (const BadSource& c : cases) {
    const auto compile = [&] { CompileMessages({"f", c.text}); };
    EXPECT_THAT(compile, ThrowsMessage<SourceError>(StartsWith(c.error)));
  }
}

TEST(Compiler, IncludesAFileOnceAndTakesTheLinesOfItsReturnType) {
  const TempFolder data;
  data.Write("shared/both.txt", R"(
    include ../t2/a.txt
    20 only=t5013
    group only=t1,t2
      30 only=t1
      31
    end
    group only=t3
      40
    end)");
  const std::string own = data.Write("t2/a.txt", "10\r\ninclude ../shared/both.txt\r\n11#last\r\n");

  std::vector<int> numbers;
  for (const Block& block : ParseDictionary(RT_T2, {ReadSourceFile(own)}).blocks)
    for (const KeywordSource& keyword : block.keywords) numbers.push_back(keyword.number);
  // Keyword 31 comes before 11 because an included file is parsed where the include stands. 30 is
  // missing because its own `only=t1` narrows the `only=t1,t2` of its group.
  EXPECT_THAT(numbers, ElementsAre(10, 31, 11));
}

}  // namespace
}  // namespace kvw1z::sysfiles
