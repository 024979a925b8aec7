#include "keywords/import/value_format.h"

#include <initializer_list>

#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/import/amounts_and_dates.h"
#include "keywords/import/keyword_traits.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "sdk/text/telephone.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxValueLength = 255;
constexpr size_t kMaxSecondPartLength = 127;
constexpr std::string_view kDateSeparators = "-/. ";

// What does not fit its room is cut from the end, and counted.
std::string_view Fitted(std::string_view text, size_t room, size_t& cut) {
  cut += text.size() > room ? text.size() - room : 0;
  return text.substr(0, room);
}

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

std::string FormatSin(std::string_view text) {
  if (text.size() != 9) return std::string(text);
  return Join({text.substr(0, 3), "-", text.substr(3, 3), "-", text.substr(6)});
}

std::string FormatPostalCode(std::string_view text) {
  if (text.size() != 6) return std::string(text);
  return Join({text.substr(0, 3), " ", text.substr(3)});
}

std::string FormatTelephone(std::string_view text) {
  const std::optional<PhoneNumber> phone = SplitPhoneNumber(text, g_ReturnType, g_TaxYear);
  if (!phone) return std::string(text);
  return Join({"(", phone->area, ") ", Slice(phone->number, 0, 3), "-", Slice(phone->number, 3),
               phone->extension.empty() ? "" : " #", phone->extension});
}

// The separators go where the text has separators of its own, or none at all: a text of another
// shape, such as 1965-03-07 or 7/3/1965, is kept as it came, and the update refuses it.
bool SeparatesAt(std::string_view text, std::initializer_list<size_t> positions) {
  for (size_t position : positions)
    if (kDateSeparators.find(text[position]) == std::string_view::npos) return false;
  return true;
}

std::string FormatDate(std::string_view sent) {
  const std::string_view text = Trim(sent);
  if (text.size() == 8 && IsAllDigits(text))
    return Join({text.substr(0, 2), "-", text.substr(2, 2), "-", text.substr(4)});
  if (text.size() == 10 && SeparatesAt(text, {2, 5}))
    return Join({text.substr(0, 2), "-", text.substr(3, 2), "-", text.substr(6)});
  return std::string(sent);
}

std::string FormatMonthDate(std::string_view sent) {
  const std::string_view text = Trim(sent);
  const bool isMonthDate =
      (text.size() == 6 && IsAllDigits(text)) || (text.size() == 7 && SeparatesAt(text, {2}));
  if (!isMonthDate) return FormatDate(sent);
  return Join({"00-", text.substr(0, 2), "-", text.substr(text.size() - 4)});
}

// A text in its stored form, and whether it was read as a plain number on the way.
struct Formed {
  std::string text;
  bool isPlainNumber = false;
};

// A text that is not a plain number stays as it came, and the update refuses it.
Formed FormatAmount(std::string_view text) {
  std::optional<std::string> number = PlainNumber(text);
  if (!number) return {std::string(text)};
  return {std::move(*number), true};
}

ValueType FormatOf(int kwIndex) {
  const KwAttr& attr = AttrOf(kwIndex);
  const bool isTelephone =
      attr.Kind() == kKindTelephone || (g_ReturnType == RT_T1 && attr.kwNo == 1020);
  return isTelephone ? kTypeTelephone : GetKeywordDisplayType(kwIndex);
}

// A date, an amount or a number takes its stored form, as a value or as a companion, whether the
// companion is sent before the value or behind it.
Formed FormatAsType(std::string_view text, ValueType type) {
  switch (type) {
    case kTypeDate: return {FormatDate(text)};
    case kTypeMonthDate: return {FormatMonthDate(text)};
    case kTypeAmount:
    case kTypeNumber: return FormatAmount(text);
    default: return {std::string(text)};
  }
}

Formed FormatValue(std::string_view text, int kwIndex) {
  const ValueType type = FormatOf(kwIndex);
  switch (type) {
    case kTypeSin: return {FormatSin(text)};
    case kTypePostalCode: return {FormatPostalCode(text)};
    case kTypeTelephone: return {FormatTelephone(text)};
    default: return FormatAsType(text, type);
  }
}

// The default code of a list stands for "other", and carries the preparer's own words.
int FreeTextCodeOf(int kwIndex) { return GetCodeListDefault(AttrOf(kwIndex).codeList); }

std::string_view SkipNumber(std::string_view text) {
  text = TrimLeft(text);
  return TrimLeft(text.substr(LeadingDigits(text).size()));
}

// The words behind a code, also when they come back in the stored form.
std::string_view WordsAfterCode(std::string_view text) {
  text = SkipNumber(text);
  return TrimLeft(text.starts_with(kAnnotationByte) ? text.substr(1) : text);
}

std::string WithFreeText(int kwIndex, int code, std::string_view text) {
  const int freeTextCode = FreeTextCodeOf(kwIndex);
  if (freeTextCode == 0) return std::string(text);
  const int number = ToInt(text);
  if (number == freeTextCode && code == 0)
    return ComposeCodedText(freeTextCode, WordsAfterCode(text));
  if (number == freeTextCode || code == freeTextCode || (number == 0 && !IsBlank(text)))
    return ComposeCodedText(freeTextCode, TrimLeft(text));
  return std::string(text);
}

// An amount or text, and the code that goes with it.
struct Pair {
  std::string_view text;
  std::string code;
  size_t cut = 0;
};

int CompanionFreeTextCodeOf(int kwIndex) {
  return CompanionHoldsCode(kwIndex) ? FreeTextCodeOf(kwIndex) : 0;
}

Pair PairWithCode(int kwIndex, int code, std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == text.npos || code != CompanionFreeTextCodeOf(kwIndex))
    return {text, std::to_string(code)};
  return {text.substr(0, blank), ComposeCodedText(code, SkipNumber(text.substr(blank)))};
}

Pair PairInText(int kwIndex, std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == text.npos) return {text, ""};
  const std::string_view first = text.substr(0, blank);
  size_t cut = 0;
  const std::string_view second = Fitted(TrimLeft(text.substr(blank)), kMaxSecondPartLength, cut);
  const int freeTextCode = CompanionFreeTextCodeOf(kwIndex);
  if (freeTextCode == 0) return {first, std::string(second), cut};
  // Words are those of the "other" code, which may come first; a code with more behind it stays as
  // it came, and is refused.
  const std::string_view number = LeadingDigits(second);
  if (number.empty()) return {first, ComposeCodedText(freeTextCode, second), cut};
  if (!IsAllDigits(second) && ToInt(number) == freeTextCode)
    return {first, ComposeCodedText(freeTextCode, WordsAfterCode(second)), cut};
  if (!IsAllDigits(second)) return {first, std::string(second), cut};
  return {first,
          ToInt(second) == freeTextCode ? ComposeCodedText(freeTextCode, "") : std::string(second),
          cut};
}

ValueTexts WithCompanionOf(ValueTexts texts, int kwIndex, std::string_view companion) {
  Formed formed = FormatAsType(companion, GetKeywordDataType(kwIndex));
  texts.companion = std::move(formed.text);
  texts.companionIsPlainNumber = formed.isPlainNumber;
  return texts;
}

ValueTexts InStoredForms(int kwIndex, std::string_view value, std::string_view companion,
                         size_t cut) {
  ValueTexts texts = FormatImportValue(value, kwIndex);
  texts.cut += cut;
  return WithCompanionOf(std::move(texts), kwIndex, companion);
}

// Such a value is its own code.
ValueTexts CodeFirst(int kwIndex, const Pair& words) {
  return WithCompanionOf({words.code, "", words.cut}, kwIndex, words.text);
}

// How well two texts read as the value and the companion of such a keyword: better where a value
// of a code, amount or number type is a whole number, as it then is the value's code, and then
// where the update stores both.
int Fit(int kwIndex, const ValueTexts& texts) {
  const ValueType type = GetKeywordDisplayType(kwIndex);
  const bool isNumber = type == kTypeCode || type == kTypeAmount || type == kTypeNumber;
  const bool isCode = !isNumber || MarkedCode(TrimWhiteSpace(WithoutMark(texts.value)));
  return (isCode ? 2 : 0) + (WhyNotStored(kwIndex, texts).empty() ? 1 : 0);
}

// A reader gives the value first and its companion behind it, and a host sends them back so. The
// companion first is taken too, as it always was, where that order reads better, as a code is
// never a date; where both read as well, as two whole numbers, the value comes first.
ValueTexts InSentOrder(int kwIndex, const Pair& words) {
  const ValueTexts valueFirst = InStoredForms(kwIndex, words.text, words.code, words.cut);
  const ValueTexts companionFirst = CodeFirst(kwIndex, words);
  return Fit(kwIndex, companionFirst) > Fit(kwIndex, valueFirst) ? companionFirst : valueFirst;
}

ValueTexts WithCompanion(int kwIndex, int code, std::string_view text) {
  Pair pair = code != 0 ? PairWithCode(kwIndex, code, text) : PairInText(kwIndex, text);
  // The code that every load gives such a value, so that the checks judge what is kept.
  if (pair.code.empty() && !pair.text.empty() && CompanionHoldsCode(kwIndex))
    pair.code = kImpliedCode;
  // A lone word is always the value: a companion without a value would not be saved.
  if (KwUsesCodedCompanion(kwIndex) || pair.code.empty())
    return InStoredForms(kwIndex, pair.text, pair.code, pair.cut);
  // Such a value is its own code, so the code of a specifier is the value.
  if (code != 0) return CodeFirst(kwIndex, pair);
  return InSentOrder(kwIndex, pair);
}

}  // namespace

ValueTexts StoredFormOf(const QualifiedKeyword_t& place, std::string_view text) {
  const int kwIndex = FindKeywordIndex(place.kwNo);
  if (text.empty()) return {};
  if (GetKeywordDataType(kwIndex) != kTypeNone && place.column == 0)
    return WithCompanion(kwIndex, place.code, Trim(text));
  if (GetKeywordDisplayType(kwIndex) == kTypeCode)
    return FormatImportValue(WithFreeText(kwIndex, place.code, text), kwIndex);
  return FormatImportValue(text, kwIndex);
}

ValueTexts FormatImportValue(std::string_view text, int kwIndex) {
  ValueTexts texts;
  text = Fitted(text, kMaxValueLength, texts.cut);
  // The mark stands before the stored form.
  const bool marked = text.starts_with(kMarkedByte);
  Formed formed = FormatValue(text.substr(marked ? 1 : 0), kwIndex);
  texts.value = marked ? kMarkedByte + formed.text : std::move(formed.text);
  texts.valueIsPlainNumber = formed.isPlainNumber;
  return texts;
}

ValueTexts BareCode(int kwIndex, int code) {
  if (code != 0 && KwUsesCodedCompanion(kwIndex)) return {"0", std::to_string(code)};
  return {std::to_string(code)};
}

int SpecifierCodeOf(int kwIndex, std::string_view value, std::string_view companion) {
  return ToInt(KwUsesCodedCompanion(kwIndex) ? companion : value);
}

int SpecifierCodeOf(const KwDataItem& item) {
  return SpecifierCodeOf(item.kwIndex, item.value, item.companion);
}

}  // namespace kvw1z
