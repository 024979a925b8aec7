#include "keywords/import/amounts_and_dates.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/import/notices.h"
#include "keywords/records/header_rebuild.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kGroupLength = 3;
// Some rules look for carets, and the checks report a question mark as an amount not yet known.
constexpr std::string_view kMarks = "^?";
constexpr std::string_view kUnknown = "?";

// A whole part in groups of digits parted by single blanks: the first of one to three digits,
// every other of three.
bool IsGrouped(std::string_view whole) {
  const size_t first = std::min(whole.find(' '), whole.size());
  if (first == 0 || first > kGroupLength || !IsAllDigits(whole.substr(0, first))) return false;
  for (std::string_view rest = whole.substr(first); !rest.empty();
       rest.remove_prefix(kGroupLength + 1))
    if (rest.size() <= kGroupLength || rest[0] != ' ' || !IsAllDigits(rest.substr(1, kGroupLength)))
      return false;
  return true;
}

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ') kept += c;
  return kept;
}

// A date that the update knows has its stored form by now; one of another form, such as 1965-03-07
// or 7/3/1965, came as it was sent.
bool IsStoredDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  return IsAllDigits(text.substr(0, 2)) && IsAllDigits(text.substr(3, 2)) &&
         IsAllDigits(text.substr(6));
}

// The checks read a code as the number at the start of its text. A code that carries a text of
// its own, as the "other" code does, comes here in its stored form.
bool IsPlainCode(std::string_view text) {
  text = TrimWhiteSpace(text);
  return IsAllDigits(text) || SplitCodedText(text).has_value();
}

// A value of a list's codes that would read as a code while more follows it, as 3a reads as 3.
// Marks may follow a code, and a text without a number is reported by the checks.
bool ReadsAsOtherCode(int kwIndex, std::string_view text) {
  text = TrimWhiteSpace(text);
  return AttrOf(kwIndex).codeList != 0 && !LeadingDigits(text).empty() && !MarkedCode(text) &&
         !IsPlainCode(text);
}

// What is wrong with the text of a value of the type, without its quotes; empty when nothing is.
std::string_view FaultOf(ValueType type, std::string_view text) {
  if (IsBlank(text)) return {};
  if ((type == kTypeAmount || type == kTypeNumber) && !PlainNumber(text))
    return "is not a plain number";
  if ((type == kTypeDate || type == kTypeMonthDate) && !IsStoredDate(text)) return "is not a date";
  if (type == kTypeCode && !IsPlainCode(text)) return "is not a code";
  return {};
}

std::string_view FaultOfValue(int kwIndex, std::string_view text) {
  const ValueType type = GetKeywordDisplayType(kwIndex);
  if (type != kTypeCode) return FaultOf(type, text);
  return ReadsAsOtherCode(kwIndex, text) ? "is not a code" : "";
}

// Kept in the header alone, keyword 706 is read back only as 1 or 2; the load drops any other.
bool IsLostFromHeader(const KwAttr& attr, int code) {
  return attr.kwNo == field::Kw706.kwNo && attr.Storage() == StorageClass::kLoadOnly && code != 1 &&
         code != 2;
}

// The header keeps a code in a field of one or two characters; a code cut to fit would be
// another code.
std::string CodeFaultOf(int kwIndex, std::string_view text) {
  const KwAttr& attr = AttrOf(kwIndex);
  const std::optional<size_t> width = HeaderCodeWidth(attr.kwNo);
  if (!width || IsBlank(text)) return {};
  const int code = ToInt(text);
  if (IsLostFromHeader(attr, code)) return "is neither 1 nor 2";
  if (std::to_string(code).size() <= *width) return {};
  return Format("is not a code of at most %zu character%s", *width, *width == 1 ? "" : "s");
}

std::string Faulted(std::string_view text, std::string_view fault) {
  return fault.empty() ? std::string() : Quoted(text).append(" ").append(fault);
}

}  // namespace

std::optional<std::string> PlainNumber(std::string_view text) {
  text = TrimWhiteSpace(text);
  if (text == kUnknown) return std::string(text);
  const std::string_view trimmed = text;
  const std::string_view marks = text.substr(text.find_last_not_of(kMarks) + 1);
  text.remove_suffix(marks.size());
  const std::string_view sign =
      text.substr(0, text.starts_with('-') || text.starts_with('+') ? 1 : 0);
  const std::string_view number = text.substr(sign.size());
  const size_t point = std::min(number.find('.'), number.size());
  const std::string_view whole = number.substr(0, point);
  const std::string_view decimals = number.substr(point);  // with the point
  const bool hasGroups = !IsAllDigits(whole);
  const bool hasDigits = !whole.empty() || decimals.size() > 1;
  if ((hasGroups && !IsGrouped(whole)) || !hasDigits || !IsAllDigits(Slice(decimals, 1)))
    return std::nullopt;
  if (!hasGroups) return std::string(trimmed);
  return std::string(sign).append(WithoutBlanks(whole)).append(decimals).append(marks);
}

std::optional<int> MarkedCode(std::string_view text) {
  const std::string_view code = LeadingDigits(text);
  if (code.empty() || text.find_first_not_of(kMarks, code.size()) != npos) return std::nullopt;
  return ToInt(code);
}

// The mark before a value is not part of what it holds, but the host sent it.
std::string WhyNotStored(int kwIndex, const ValueTexts& stored) {
  const std::string_view value = stored.value;
  const std::string_view held = WithoutMark(value);
  if (const std::string_view fault = stored.valueIsPlainNumber ? "" : FaultOfValue(kwIndex, held);
      !fault.empty())
    return Faulted(value, fault);
  const std::string_view companion = stored.companion;
  if (const std::string_view fault =
          stored.companionIsPlainNumber ? "" : FaultOf(GetKeywordDataType(kwIndex), companion);
      !fault.empty())
    return Faulted(companion, fault);
  return Faulted(value, CodeFaultOf(kwIndex, held));
}

}  // namespace kvw1z
