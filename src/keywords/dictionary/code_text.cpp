/*
 * Turns a stored code text into its display form, one step after another on the same string. Years
 * are filled in and passages resolved before the conversion to ANSI, because the year marker is
 * looked for by its stored OEM byte.
 */
#include "keywords/dictionary/code_text.h"

#include <cstdint>

#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr size_t kNone = std::string::npos;

// What belongs to a year marker, of the text that follows it.
std::string_view YearSuffix(std::string_view rest) {
  if (rest.starts_with('/')) return rest.substr(0, 1);
  const bool hasSign = rest.starts_with('+') || rest.starts_with('-');
  const size_t digits = LeadingDigits(Slice(rest, 1)).size();
  // A sign without digits after it is ordinary text and stays.
  return rest.substr(0, hasSign && digits > 0 ? 1 + digits : 0);
}

void FillInYears(std::string& text, int taxYear) {
  for (size_t at = text.find(kYearMarker); at != kNone; at = text.find(kYearMarker, at)) {
    const std::string_view suffix = YearSuffix(Slice(text, at + 1));
    // For 2024, a marker with "-1" gives 2023, while "/-1" loses only the slash and gives 2024-1.
    text.replace(at, 1 + suffix.size(), std::to_string(int64_t{taxYear} + ToInt(suffix)));
  }
}

// A passage from ~P to ~/P is not shown, unless a ~E follows its start.
void ResolveTildeMarks(std::string& text) {
  size_t start = kNone;
  size_t end = kNone;
  for (size_t at = text.find('~'); at != kNone; at = text.find('~', at)) {
    const auto isMark = [&](const char* mark) {
      return StartsWithIgnoringCase(Slice(text, at), mark);
    };
    if (isMark("~E")) {
      // After an erasure the next character stands at the same position, so the search does not
      // move on.
      text.erase(at, 2);
      start = kNone;
    } else if (isMark("~/E")) {
      text.erase(at, 3);
    } else {
      if (isMark("~P")) start = at;
      if (isMark("~/P")) end = at;
      ++at;
    }
  }
  // Without ~/P the passage runs to the end of the text. In "ab~Pcd~/Pef" start is 2 and end is 6,
  // so 7 characters go and "abef" is left.
  if (start != kNone && end > start) text.erase(start, end == kNone ? kNone : end + 3 - start);
}

// A passage from <Q to /> is shown on Quebec returns only.
void ResolveQuebecPassages(std::string& text, bool isQuebec) {
  for (size_t start = text.find("<Q"); start != kNone; start = text.find("<Q", start + 1)) {
    const size_t end = text.find("/>", start);
    if (end == kNone) return;
    // The closing mark goes first, so that start stays right: "a<Qbc/>d" becomes "abcd" for Quebec
    // and "ad" elsewhere.
    text.erase(end, 2).erase(start, isQuebec ? 2 : end - start);
  }
}

}  // namespace

std::string ExpandCodeText(std::string_view stored, int taxYear, bool isQuebec) {
  std::string text(stored);
  FillInYears(text, taxYear);
  ResolveTildeMarks(text);
  ResolveQuebecPassages(text, isQuebec);
  text = OemToAnsi(text);
  if (const size_t at = text.find('@'); at != kNone) text.erase(at, 1);
  return std::string(TrimRight(text));
}

}  // namespace kvw1z
