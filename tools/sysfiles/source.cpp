#include "sysfiles/source.h"

#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"

namespace kvw1z::sysfiles {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r";

}  // namespace

SourceFile ReadSourceFile(const std::string& path) {
  FileContent file = ReadFile(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {path, std::move(file.bytes)};
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<Line> LinesOf(const SourceFile& file) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string_view text : Split(file.text, "\n")) {
    ++number;
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos || text[first] == '#') continue;
    const size_t last = text.find_last_not_of(kWhiteSpace);
    lines.push_back({{file.path, number}, std::string(text.substr(first, last + 1 - first))});
  }
  return lines;
}

std::vector<std::string> Line::Words() const {
  std::vector<std::string> words;
  for (size_t start = 0; start < text.size() && text[start] != '#';) {
    const bool isQuoted = text[start] == '"';
    const size_t end = text.find_first_of(isQuoted ? "\"" : " \t#", start + 1);
    if (isQuoted && end == text.npos) Fail("the text has no closing quote");
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(kWhiteSpace, isQuoted ? end + 1 : end);
  }
  return words;
}

int Line::Number(std::string_view word, int lowest, int highest) const {
  const int number = ToInt(word);
  if (word != std::to_string(number) || number < lowest || number > highest)
    Fail(Format("'%s' is not a number from %d to %d", std::string(word).c_str(), lowest, highest));
  return number;
}

std::vector<int> Line::Numbers(std::string_view word, int lowest, int highest) const {
  std::vector<int> numbers;
  for (const std::string_view item : Split(word, ",")) {
    const size_t dots = item.find("..");
    const int first = Number(item.substr(0, dots), lowest, highest);
    const int last = dots == item.npos ? first : Number(item.substr(dots + 2), first, highest);
    for (int number = first; number <= last; ++number) numbers.push_back(number);
  }
  return numbers;
}

std::string Line::OemText(std::string_view utf8, size_t maxLength) const {
  const std::optional<std::string> ansi = Utf8ToAnsi(utf8);
  const std::optional<std::string> oem = ansi ? AnsiToOem(*ansi) : std::nullopt;
  if (!oem) Fail("the text has a character that code page 850 lacks");
  if (oem->size() > maxLength) Fail(Format("the text is longer than %zu characters", maxLength));
  return *oem;
}

}  // namespace kvw1z::sysfiles
