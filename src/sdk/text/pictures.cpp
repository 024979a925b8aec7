#include "sdk/text/pictures.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "sdk/text/folding.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxPictureLength = 78;

bool IsLiteral(char mask) { return !IsLetterOrDigit(mask); }

bool MatchMaskChar(char input, char mask) {
  if (IsLetter(mask)) return IsLetter(input);
  if (IsDigit(mask)) return IsDigit(input);
  return !IsLetterOrDigit(input);
}

std::optional<std::string> ApplyOnePicture(std::string_view text, std::string_view picture) {
  std::string rewritten;
  for (const char mask : picture.substr(0, kMaxPictureLength)) {
    if (mask == '?') {
      rewritten += FoldOemUpper(text.substr(0, 1));
      text = Slice(text, 1);
      continue;
    }
    if (text.empty()) return std::nullopt;
    const bool matches = MatchMaskChar(text.front(), mask);
    if (!matches && !IsLiteral(mask)) return std::nullopt;
    rewritten += IsLiteral(mask) ? mask : ToUpper(text.front());
    if (matches) text.remove_prefix(1);
  }
  return text.empty() ? std::optional(rewritten) : std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyPictureMask(std::string_view text, std::string_view picture) {
  for (const std::string_view alternative : SplitAt(picture, '|'))
    if (auto rewritten = ApplyOnePicture(TrimRight(text), alternative)) return rewritten;
  return std::nullopt;
}

bool FitsPictureByPositions(std::string_view text, std::string_view picture) {
  return std::ranges::equal(text, picture, MatchMaskChar);
}

}  // namespace kvw1z
