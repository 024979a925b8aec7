#include "keywords/records/reader/texts.h"

#include <algorithm>

#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

size_t EndOfFirstWord(std::string_view text) {
  return std::min(text.find(' ', text.find_first_not_of(' ')), text.size());
}

size_t EndOfValue(std::string_view text) {
  return std::min(EndOfFirstWord(text), FindAnnotation(text));
}

}  // namespace

std::string FirstWord(std::string_view text) {
  return std::string(text.substr(0, EndOfFirstWord(text)));
}

std::string CutAtCompanion(std::string_view text) {
  return std::string(text.substr(0, text.size() - SkipWord(text).size()));
}

std::string WithCodeBehind(std::string_view text, int code) {
  return std::string(text) + ' ' + std::to_string(code);
}

std::string WithCompanion(std::string_view text, std::string_view companion) {
  std::string result = CutAtCompanion(text);
  if (!result.ends_with(' ') && !companion.starts_with(' ')) result += ' ';
  return result.append(companion);
}

std::string InsertCompanionWord(std::string_view text, std::string_view word) {
  const size_t end = EndOfValue(text);
  const std::string_view rest = text.substr(end, 63);
  std::string result(text.substr(0, end));
  result.append(" ").append(word);
  if (!rest.empty() && rest != " ") result.append(" ").append(rest);
  return result;
}

std::string DropCompanion(std::string_view text) {
  return std::string(text.substr(0, EndOfValue(text))).append(Slice(text, FindAnnotation(text)));
}

}  // namespace kvw1z
