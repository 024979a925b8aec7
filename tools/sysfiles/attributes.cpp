/*
 * Turns the words of a keyword's line into settings of a KeywordSource. ApplyAttribute splits a
 * word at its equals sign: a bare word is looked up in the word tables by ApplyWord, and a pair
 * goes to ApplyValue, which reads the right-hand side through a Value. The keyword may already
 * hold settings of its group, and a later word replaces an earlier one, except that flags add up
 * and `only=` can just narrow. Errors go through the Line, so that they carry its file and line
 * number.
 */
#include "sysfiles/attributes.h"

#include <span>

#include "platform/os/ascii.h"

namespace kvw1z::sysfiles {
namespace {

struct Word {
  std::string_view text;
  int meaning;
};

// These words stand alone or follow `type=` and `companion=`, where a number from 0 to 31 is taken
// as well.
constexpr Word kTypes[] = {
    {"text", kTypeText},
    {"code", kTypeCode},
    {"amount", kTypeAmount},
    {"number", kTypeNumber},
    {"date", kTypeDate},
    {"sin", kTypeSin},
    {"postal-code", kTypePostalCode},
    {"note", kTypeNote},
    {"telephone", kTypeTelephone},
    {"month-date", kTypeMonthDate},
};

// The library tests nothing for this kind, but only a keyword with a kind answers to its own rule.
constexpr int kKindOwnRule = 1;

// A kind is read after `kind=` and not as a bare word, so `telephone` alone sets the type while
// `kind=telephone` sets the kind.
constexpr Word kKinds[] = {
    {"own-rule", kKindOwnRule},
    {"zip-code", kKindZipCode},
    {"telephone", kKindTelephone},
    {"if-yes", kKindIfYes},
    {"if-no", kKindIfNo},
    {"business-number", kKindBusinessNumber},
    {"optional-head", kKindOptionalHead},
    {"exact-length", kKindExactLength},
    {"date-in-period", kKindDateInPeriod},
    {"distinct-codes", kKindDistinctCodes},
    {"single-use-anywhere", kKindSingleUseAnywhere},
    {"fixed-code-set", kKindFixedCodeSet},
    {"by-code-14567", kKindByCode14567},
    {"by-code-20500", kKindByCode20500},
    {"head-selects", kKindHeadSelects},
    {"by-code-30110", kKindByCode30110},
    {"email", kKindEmail},
    {"needs-companion", kKindNeedsCompanion},
};

constexpr Word kFlags[] = {
    {"sub-rows", kFlagSubRows},
    {"unique-codes", kFlagUniqueCodes},
    {"keeps-results", kFlagKeepsResults},
};

// StorageClass::kNone has no word here, since the parser sets it itself for the keywords of a
// linked group.
constexpr Word kStorageClasses[] = {
    {"year", static_cast<int>(StorageClass::kYear)},
    {"permanent", static_cast<int>(StorageClass::kPermanent)},
    {"load-only", static_cast<int>(StorageClass::kLoadOnly)},
};

constexpr Word kOccurrences[] = {{"off", 0}, {"single", 1}, {"repeating", kRepeating}};

constexpr Word kReturnTypes[] = {{"t1", RT_T1}, {"t2", RT_T2}, {"t3", RT_T3}, {"t5013", RT_T5013}};

// An unknown word gives no value instead of an error, which lets ApplyWord go on to the next
// table.
std::optional<int> Meaning(std::span<const Word> words, std::string_view text) {
  for (const Word& word : words)
    if (word.text == text) return word.meaning;
  return std::nullopt;
}

// Reads what follows the = of an attribute.
class Value {
 public:
  Value(const Line& line, std::string_view text) : line_(line), text_(text) {}

  int Number(int lowest, int highest) const { return line_.Number(text_, lowest, highest); }
  std::vector<int> Codes() const { return line_.Numbers(text_, 1, kMaxOptionCode); }

  int WordOrNumber(std::span<const Word> words, int highest) const {
    // Looking at the first character needs a text that is not empty; ApplyAttribute has refused an
    // empty value before this.
    return IsDigit(text_.front()) ? Number(0, highest) : OneOf(words, text_);
  }

  // 2020, 2017.., ..2016 or 2003..2007
  Interval Years() const {
    // `2017..` has nothing after the dots and stays open at the end. `..2016` has them at position
    // 0 and starts at 1900. In `2003..2007` the second year is read with the first as its lowest
    // value, so a range that runs backwards is refused.
    const size_t dots = text_.find("..");
    if (dots == text_.npos) return Number(1900, 9999);
    const int first = dots == 0 ? 1900 : line_.Number(text_.substr(0, dots), 1900, 9999);
    const std::string_view last = text_.substr(dots + 2);
    return last.empty() ? From(first) : Between(first, line_.Number(last, first, 9999));
  }

  // Bit 0 of a mask means everywhere, so the code that it would stand for cannot be named.
  uint32_t JurisdictionMask(ReturnType returnType) const {
    // For T1 the codes 1 to 23 take bits 1 to 23, and for the other return types the codes 2 to 24
    // do. Code 5 thus sets bit 5 for T1 and bit 4 for T2. No bit above 23 is set, so the mask fits
    // the three bytes that the keyword section stores.
    const int codeOfBit0 = returnType == RT_T1 ? 0 : 1;
    uint32_t mask = 0;
    for (const int code : line_.Numbers(text_, codeOfBit0 + 1, codeOfBit0 + 23))
      mask |= 1U << (code - codeOfBit0);
    return mask;
  }

  bool Names(ReturnType returnType) const {
    // The loop goes on after a match so that an unknown word later in the list is still refused:
    // `t2,t4` fails even for T2.
    bool isNamed = false;
    for (const std::string_view word : Split(text_, ","))
      isNamed |= OneOf(kReturnTypes, word) == returnType;
    return isNamed;
  }

 private:
  int OneOf(std::span<const Word> words, std::string_view text) const {
    const std::optional<int> meaning = Meaning(words, text);
    // Fail has to throw, because the next line reads the value without another test.
    if (!meaning) line_.Fail("unknown word '" + std::string(text) + "'");
    return *meaning;
  }

  // Both members refer to the caller's data, so a Value must not outlive the line and the word it
  // was made from.
  const Line& line_;
  std::string_view text_;
};

// clang-format off
bool ApplyWord(std::string_view word, KeywordSource& keyword) {
  // The first table that has the word wins. Flags are added to those already set, while a type,
  // storage class or occurrence replaces the earlier one. `retired` ends the years at 0, before
  // any program year, so the keyword stays in the file with no year bit set.
  if (auto type = Meaning(kTypes, word))                  keyword.type = *type;
  else if (auto flag = Meaning(kFlags, word))             keyword.flags |= *flag;
  else if (auto storage = Meaning(kStorageClasses, word)) keyword.storage = StorageClass(*storage);
  else if (auto occurs = Meaning(kOccurrences, word))     keyword.occurs = occurs;
  else if (word == "retired")                             keyword.years = UpTo(0);
  else return false;
  return true;
}

bool ApplyValue(const Line& line, std::string_view name, std::string_view text,
                ReturnType returnType, KeywordSource& keyword) {
  // Each number is checked against its range here, so that the keyword section can pack it into a
  // narrow field without another test. `only=` is combined with the value already there: a keyword
  // that its group has ruled out cannot be brought back by its own line.
  const Value value(line, text);
  if (name == "type")               keyword.type = value.WordOrNumber(kTypes, 31);
  else if (name == "companion")     keyword.companion = value.WordOrNumber(kTypes, 31);
  else if (name == "kind")          keyword.kind = value.WordOrNumber(kKinds, 63);
  else if (name == "required")      keyword.requiredLevel = value.Number(0, 3);
  else if (name == "list")          keyword.codeList = value.Number(1, UINT16_MAX - 1);
  else if (name == "occurs")        keyword.occurs = value.Number(0, UINT8_MAX);
  else if (name == "length")        keyword.length = value.Number(0, UINT8_MAX);
  else if (name == "minimum")       keyword.minimum = value.Number(-999'999'999, 999'999'999);
  else if (name == "years")         keyword.years = value.Years();
  else if (name == "jurisdictions") keyword.jurisdictionMask = value.JurisdictionMask(returnType);
  else if (name == "for-codes")     keyword.forCodes = value.Codes();
  else if (name == "for-selectors") keyword.forSelectors = value.Codes();
  else if (name == "links")         keyword.links = text;
  else if (name == "selector")      keyword.selector = value.Number(0, kMaxOptionCode);
  else if (name == "only")          keyword.isWanted = keyword.isWanted && value.Names(returnType);
  else return false;
  return true;
}
// clang-format on

}  // namespace

void ApplyAttribute(const Line& line, std::string_view word, ReturnType returnType,
                    KeywordSource& keyword) {
  const size_t equals = word.find('=');
  // In `kind=` the sign is at position 4 of 5 characters, the last one. A word without the sign
  // gives npos, which equals size - 1 for an empty word alone.
  if (equals == word.size() - 1) line.Fail("'" + std::string(word) + "' has no value");
  const bool isKnown =
      equals == word.npos
          ? ApplyWord(word, keyword)
          : ApplyValue(line, word.substr(0, equals), word.substr(equals + 1), returnType, keyword);
  if (!isKnown) line.Fail("unknown attribute '" + std::string(word) + "'");
}

std::string ReturnTypeWord(ReturnType returnType) {
  return "t" + std::to_string(ReturnTypeNumber(returnType));
}

}  // namespace kvw1z::sysfiles
