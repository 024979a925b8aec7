/*
 * Cuts an address line into words and gives each a class, so that a caller can walk the line from
 * either end. A token carries its line and its own start and end, so Next() goes on from the end
 * and Prev() looks left of the start, with no other state. Both ways meet in ClassifyAddressToken,
 * which reads a word forwards from a given position; going backwards, LastWordStart first finds
 * that position. The direction matters to the class of words without digits.
 */
#include "sdk/text/address_tokens.h"

#include <algorithm>
#include <span>

#include "platform/os/ascii.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

// Keywords are compared word by word, with separators skipped between words, so "P O BOX" also
// matches "P.O. Box". Accented letters need entries of their own for capital and small forms.
constexpr std::string_view kPostOfficeBoxKeywords[] = {"POST OFFICE BOX",
                                                       "P O BOX",
                                                       "P O B",
                                                       "PO BOX",
                                                       "P B",
                                                       "P BOX",
                                                       "BOX",
                                                       "PB",
                                                       "CASE POSTALE",
                                                       "CASE POST",
                                                       "C P",
                                                       "CP",
                                                       "BOITE POSTALE",
                                                       "BO\xCETE POSTALE",
                                                       "BO\xEETE POSTALE",
                                                       "BOITE POST",
                                                       "BO\xCETE POST",
                                                       "BOITE",
                                                       "BO\xCETE",
                                                       "BO\xEETE",
                                                       "B P",
                                                       "BP"};
constexpr std::string_view kApartmentKeywords[] = {"#",           "APARTMENT", "APP", "APPT",
                                                   "APPARTEMENT", "APT",       "UNIT"};
constexpr std::string_view kRouteOrStationKeywords[] = {
    "R R", "RURAL ROUTE", "RTE",  "HWY",  "ROUTE", "HIGHWAY", "RR",   "CH",
    "PR",  "STN",         "STAT", "SUCC", "BUR",   "BUREAU",  "SUITE"};

constexpr std::string_view kOrdinalSuffixes = "ST ND RD TH";
constexpr std::string_view kShortStreetWords =
    "AV BP BX CH CP CR DE DR DU GD HY HW LE LA O ON N NE NO NW P PB QC PL RR RT S SE SO SQ SW ST "
    "TO TC W";

constexpr std::string_view kSeparators = "., ;:";

// From the end of a line a short word such as "B" is likely a unit; from its start it is not.
enum class Direction { kForwards, kBackwards };

bool IsSeparator(char c) { return kSeparators.find(c) != std::string_view::npos; }

size_t SkipSeparators(std::string_view line, size_t position) {
  // At the end of the line the search gives npos, which is cut to the line's size so that substr
  // accepts it.
  return std::min(line.find_first_not_of(kSeparators, position), line.size());
}

bool StartsWithFraction(std::string_view text) {
  return IsDigit(CharAt(text, 0)) && CharAt(text, 1) == '/';
}

bool StartsWithLoneHash(std::string_view text) {
  return text.starts_with('#') && !text.starts_with("#(");
}

// "RR2" and "RR-2" are a keyword and its number.
bool StartsWithRuralRoute(std::string_view text) {
  return StartsWithIgnoringCase(text, "RR") && (IsDigit(CharAt(text, 2)) || CharAt(text, 2) == '-');
}

// A number ends at a hyphen ("12-345"), but takes in its fraction ("1 1/2", "1-1/2").
bool EndsWord(std::string_view rest, bool isNumber, bool isEnclosed) {
  const char c = rest.front();
  // In "12-345" the hyphen ends the word "12", as "345" is no fraction. In "1 1/2" the blank is
  // followed by "1/2", so the word goes on.
  if (isNumber && (c == ' ' || c == '-')) return !StartsWithFraction(rest.substr(1));
  // A blank ends a word even within quotes or brackets, while other separators there belong to it:
  // "#(12,14)" is one word.
  return c == ' ' || (!isEnclosed && (IsSeparator(c) || StartsWithLoneHash(rest)));
}

// Gives 0 for an empty text, which is how the end of the line yields an empty word.
size_t WordLength(std::string_view text) {
  if (StartsWithLoneHash(text)) return 1;
  if (StartsWithRuralRoute(text)) return 2;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (EndsWord(text.substr(i), IsDigit(text.front()), quoted || depth > 0)) return i;
    if (text[i] == '"' && quoted) return i + 1;
    if (text[i] == '"') quoted = true;
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth > 0) --depth;
  }
  return text.size();
}

AddrToken NextAddressWord(std::string_view line, size_t position) {
  const size_t start = SkipSeparators(line, position);
  // This is the second half of "12-345": the token starts at the hyphen, so that Prev() looks to
  // the left of it, but its word is "345".
  const bool hasHyphen = CharAt(line, start) == '-' && IsDigit(CharAt(line, start + 1));
  const size_t wordStart = hasHyphen ? start + 1 : start;
  const std::string_view word = line.substr(wordStart, WordLength(line.substr(wordStart)));
  return {line, AddrClass::kNone, start, SkipSeparators(line, wordStart + word.size()), word};
}

// Works on its own copy of the token and moves it ahead. Past the end of the line the word is
// empty and matches nothing, so a keyword cut short by the line's end fails.
bool StartsKeyword(AddrToken token, std::string_view keyword) {
  for (const std::string_view word : SplitAt(keyword, ' ')) {
    if (!EqualsIgnoringCase(token.word, word)) return false;
    token = NextAddressWord(token.line, token.end);
  }
  return true;
}

bool MatchAddressKeywords(const AddrToken& token, std::span<const std::string_view> keywords) {
  return std::ranges::any_of(
      keywords, [&token](std::string_view keyword) { return StartsKeyword(token, keyword); });
}

// "21ST" is an ordinal: a digit stands before the two-letter suffix. Without this test its two
// digits in four characters would pass as a unit number.
bool IsOrdinal(std::string_view word) {
  return word.size() > 2 && IsDigit(word[word.size() - 3]) &&
         IsWordInList(word.substr(word.size() - 2), kOrdinalSuffixes);
}

bool IsUnitNumberToken(std::string_view word, Direction direction) {
  if (word.starts_with("#(")) return true;
  if (word.size() > 7 || IsOrdinal(word)) return false;
  const auto length = std::ssize(word);
  const auto digits = std::ranges::count_if(word, IsDigit);
  const auto hyphens = std::ranges::count(word, '-');
  if (digits == 0)
    return length <= 2 && direction == Direction::kBackwards &&
           !IsWordInList(word, kShortStreetWords);
  // A lone zero among other characters is a mistyped letter O.
  if (digits == 1 && length > 1 && word.find('0') != std::string_view::npos) return false;
  // Hyphens aside, at least half of the characters must be digits: "12B" passes with 3 <= 4, and
  // "MAIN5" fails with 5 <= 2. A word that fails here can still pass by having a hyphen.
  if (length <= hyphens + 2 * digits) return !StartsWithIgnoringCase(word, "RR");
  return hyphens > 0;
}

// "#(12)" and "(12)" both give "12". A missing closing bracket is tolerated.
std::string_view BareUnitNumber(std::string_view word) {
  if (word.starts_with('#')) word.remove_prefix(1);
  if (!word.starts_with('(')) return word;
  word.remove_prefix(1);
  if (word.ends_with(')')) word.remove_suffix(1);
  return word;
}

// Keywords go before unit numbers. Read backwards, the "B" of "B P 12" would otherwise count as a
// unit, though "B P" is a post office box. A keyword of several words gives its class to the token
// of its first word, which does not grow to cover the rest.
AddrClass ClassOf(const AddrToken& token, Direction direction) {
  if (token.word.empty()) return AddrClass::kNone;
  if (MatchAddressKeywords(token, kPostOfficeBoxKeywords)) return AddrClass::kPostOfficeBox;
  if (MatchAddressKeywords(token, kApartmentKeywords)) return AddrClass::kApartment;
  if (MatchAddressKeywords(token, kRouteOrStationKeywords)) return AddrClass::kRouteOrStation;
  return IsUnitNumberToken(token.word, direction) ? AddrClass::kUnitNumber : AddrClass::kOther;
}

AddrToken ClassifyAddressToken(std::string_view line, size_t position, Direction direction) {
  AddrToken token = NextAddressWord(line, position);
  token.type = ClassOf(token, direction);
  // Trims the word alone; start and end still span the brackets, so walking on is not affected.
  if (token.type == AddrClass::kUnitNumber) token.word = BareUnitNumber(token.word);
  return token;
}

// Where the word that closes the text starts. A '#' is a word of its own.
size_t LastWordStart(std::string_view text) {
  // Without this case the loop would stop at its first step and return the text's size, which is
  // an empty word.
  if (text.ends_with('#')) return text.size() - 1;
  int depth = 0;
  for (size_t start = text.size(); start > 0; --start) {
    const char before = text[start - 1];
    // Going left, a closing bracket raises the depth, so the comma in "APT (12,14)" is passed over
    // and the word starts at its opening bracket.
    if (depth == 0 && (IsSeparator(before) || before == '#')) return start;
    if (before == ')') ++depth;
    if (before == '(' && depth > 0) --depth;
  }
  return 0;
}

AddrToken TokenBefore(std::string_view line, size_t position) {
  // Drops trailing separators, as LastWordStart would otherwise stop at once on the last of them.
  const size_t last = line.substr(0, position).find_last_not_of(kSeparators);
  if (last == std::string_view::npos) return {line};
  // Passes the whole line, not the part before the position, so that a keyword can be matched
  // across the words to the right.
  return ClassifyAddressToken(line, LastWordStart(line.substr(0, last + 1)), Direction::kBackwards);
}

}  // namespace

AddrToken AddrToken::First(std::string_view line) {
  return ClassifyAddressToken(line, 0, Direction::kForwards);
}

AddrToken AddrToken::Last(std::string_view line) { return TokenBefore(line, line.size()); }

AddrToken AddrToken::Next() const { return ClassifyAddressToken(line, end, Direction::kForwards); }

AddrToken AddrToken::Prev() const { return TokenBefore(line, start); }

}  // namespace kvw1z
