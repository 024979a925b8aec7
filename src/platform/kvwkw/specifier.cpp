/*
 * Parses a specifier text into keyword numbers, codes and a column. The column is split off at the
 * colon, the rest is cut at slashes into one to three terms, and Qualify gives each term its role.
 * One bad piece makes the whole specifier fail, so a caller gets no partial result.
 */
#include "platform/kvwkw/specifier.h"

#include <vector>

#include "platform/kvwkw/kw_list.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr int kLastColumn = 20;  // a record body has no way to hold a later one
// Nine digits fit a 32-bit int, so the conversion cannot overflow.
constexpr size_t kMaxDigits = 9;

// KEYWORD[(code)]
struct Term {
  int kwIndex = 0;
  int code = 0;
};

std::optional<int> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty() || text.size() > kMaxDigits || !IsAllDigits(text)) return std::nullopt;
  return ToInt(text);
}

std::optional<Term> ParseTerm(const CKwList& list, std::string_view text) {
  text = Trim(text);
  std::optional<int> code = 0;
  // In "AB(3)" the code is 3 and the name AB. Empty parentheses leave no number and fail the term,
  // while a term without parentheses has code 0.
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    code = ParseNumber(text.substr(open + 1, text.size() - open - 2));
    text = TrimRight(text.substr(0, open));
  }
  const std::optional<int> kwNo = ParseNumber(text);
  const int kwIndex = kwNo ? list.IsForId(*kwNo) : list.IsForName(text);
  // Index 0 is refused along with -1, since it is no keyword's.
  if (!code || kwIndex < 1) return std::nullopt;
  return Term{kwIndex, *code};
}

// Empty when a term is bad, or when there are more than three.
std::vector<Term> ParseTerms(const CKwList& list, std::string_view text) {
  std::vector<Term> terms;
  while (terms.size() < 3) {
    const size_t slash = text.find('/');
    const std::optional<Term> term = ParseTerm(list, text.substr(0, slash));
    if (!term) break;
    terms.push_back(*term);
    if (slash == text.npos) return terms;
    text.remove_prefix(slash + 1);
  }
  // Reached after a bad term, an empty one such as a trailing slash leaves, or a slash after the
  // third term.
  return {};
}

QualifiedKeyword_t Qualify(const CKwList& list, const std::vector<Term>& terms, int column) {
  Term key;
  Term link;
  if (terms.size() == 3) {
    key = terms[0];
    // With two terms, the first one's linking flag decides its role. In "12(3)/40:2" keyword 12 is
    // the row key with code 3, unless it is a linking keyword.
    link = terms[1];
  } else if (terms.size() == 2) {
    (list.Attr(terms[0].kwIndex).Has(kFlagLinking) ? link : key) = terms[0];
  }
  // A role that was not given still has index 0 and is reported as number 0.
  const auto number = [&](Term term) { return term.kwIndex ? list.Attr(term.kwIndex).kwNo : 0; };
  const Term target = terms.back();
  return {number(key), key.code, number(link), link.code, number(target), target.code, column};
}

}  // namespace

std::optional<QualifiedKeyword_t> ConvertExternalKeywordSpecifierStringToInternal(
    const CKwList& list, std::string_view specifier) {
  const size_t colon = specifier.find(':');
  const std::optional<int> column =
      colon == specifier.npos ? 0 : ParseNumber(specifier.substr(colon + 1));
  const std::vector<Term> terms = ParseTerms(list, specifier.substr(0, colon));
  if (terms.empty() || !column || *column > kLastColumn) return std::nullopt;
  return Qualify(list, terms, *column);
}

}  // namespace kvw1z
