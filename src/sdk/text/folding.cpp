#include "sdk/text/folding.h"

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

// Sixteen codes to a line, from 128 on.
constexpr std::string_view kFoldedHighCodes =
    "CUEAAAACEEEIIIAA"
    "E  OOOUUYOU     "
    "AIOUNN   ||   \"\""
    "   |||||||||||||"
    "AAAAA+|CEEEEIIII"
    "-=OOOOO++UUUU   "
    "AAAAAA CEEEEIIII"
    "  OOOOO  UUUU   ";
static_assert(kFoldedHighCodes.size() == 128);

std::string_view SkipPunctuation(std::string_view name) {
  return Slice(name, name.find_first_not_of(" ,.;:/-()[]"));
}

}  // namespace

char FoldOemUpper(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 128 ? ToUpper(c) : kFoldedHighCodes[code - 128];
}

std::string FoldOemUpper(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) c = FoldOemUpper(c);
  return folded;
}

std::strong_ordering CompareNames(std::string_view a, std::string_view b) {
  for (; !a.empty() && !b.empty(); a = Slice(a, 1), b = Slice(b, 1)) {
    a = SkipPunctuation(a);
    b = SkipPunctuation(b);
    const auto order = FoldOemUpper(CharAt(a, 0)) <=> FoldOemUpper(CharAt(b, 0));
    if (order != std::strong_ordering::equal) return order;
  }
  return a.size() <=> b.size();
}

}  // namespace kvw1z
