#include "sdk/text/words.h"

#include <algorithm>

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kWordSeparators = " \n\0"sv;
constexpr std::string_view kLineEnds = "\r\n\0"sv;

// Where the word after the one at `position` starts; the end of the text when there is none.
size_t NextWordStart(std::string_view text, size_t position) {
  const size_t word = text.find_first_not_of(kWordSeparators, position);
  const size_t wordEnd = text.find_first_of(kWordSeparators, word);
  return std::min(text.find_first_not_of(kWordSeparators, wordEnd), text.size());
}

}  // namespace

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> stretches;
  for (size_t start = 0; start <= text.size(); start += stretches.back().size() + 1)
    stretches.push_back(text.substr(start, text.find(separator, start) - start));
  return stretches;
}

std::string_view SkipWord(std::string_view text) {
  text = TrimLeft(text);
  return TrimLeft(Slice(text, text.find(' ')));
}

bool IsWordInList(std::string_view word, std::string_view list) {
  return std::ranges::any_of(SplitAt(list, ' '), [word](std::string_view listed) {
    return EqualsIgnoringCase(word, listed);
  });
}

std::string WrapText(std::string text, size_t width) {
  size_t lineStart = 0;
  for (size_t word = 0, next = 0; word < text.size(); word = next) {
    next = NextWordStart(text, word);
    if (word != lineStart && lineStart + width < next - 1) {
      if (text[word - 1] == ' ') text[word - 1] = '\r';
      lineStart = word;
    }
    const size_t lineEnd = Slice(text, word, next - word).find_last_of(kLineEnds);
    if (lineEnd != std::string_view::npos) lineStart = word + lineEnd + 1;
  }
  return text;
}

}  // namespace kvw1z
