/*
 * Rewrites single records whose text has an outdated form: streets with a unit, country names,
 * dates and OEM text. Each function works on the reader's current record and is used as a rule's
 * action, or returns one. Several test for the new form first and then leave the record alone, so
 * that data already converted passes through unchanged.
 */
#include "keywords/records/t1/old_texts.h"

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/reader/texts.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "sdk/text/addresses.h"
#include "sdk/text/folding.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr size_t kDateLength = 10;
constexpr char kEnglishDatePattern[] = "dd-mm-yyyy";
constexpr char kFrenchDatePattern[] = "jj-mm-aaaa";

struct CountryName {
  std::string_view name;
  int code;
};

constexpr int kOtherCountry = 256;
constexpr CountryName kCountryNames[] = {
    {"USA", 1},        {"UNITED STATES", 1}, {"EU", 1},
    {"Etats-Unis", 1}, {"UK", 81},           {"UNITED KINGDOM", 81},
    {"GBR", 81},       {"Royaume-Uni", 81},  {"ISRAEL", 111},
    {"ISR", 111},      {"FRANCE", 75},       {"FRA", 75},
    {"GERMANY", 59},   {"Allemagne", 59},    {"DEU", 59},
    {"CHINA", 44},     {"CHINE", 44},        {"CHN", 44},
};

std::string CountryText(std::string_view name) {
  for (const CountryName& country : kCountryNames)
    if (CompareNames(name, country.name) == 0) return std::to_string(country.code);
  // A name in the table gives only its code, as "CHINE" gives 44; any other keeps its name behind
  // code 256.
  return ComposeCodedText(kOtherCountry, name);
}

bool BeginsWithDate(std::string_view text) {
  // A bare date is not enough: text has to follow it.
  if (text.size() <= kDateLength) return false;
  const std::string_view date = text.substr(0, kDateLength);
  // Digits are required everywhere but at the two dashes. At the first mismatch the text can still
  // pass as the literal pattern, which PutDateBeforeText writes.
  for (size_t i = 0; i < kDateLength; ++i)
    if (IsDigit(date[i]) == (kEnglishDatePattern[i] == '-'))
      return EqualsAnyIgnoringCase(date, {kEnglishDatePattern, kFrenchDatePattern});
  return true;
}

}  // namespace

Action SplitOffUnit(int unitKw) {
  return [unitKw](KwRdr& reader) {
    const BodyRec street = reader.Current();
    if (street.Next().Kw() == 14622 || street.Next().Next().Kw() == 14622) return;
    const std::optional<StreetAndUnit> split = SplitStreetAndUnit(street.Text());
    if (!split) return;
    street.SetText(split->street);
    street.InsertBehind({{unitKw, split->unit}});
  };
}

void CodeCountryName(KwRdr& reader) {
  reader.Current().SetText(CountryText(reader.Current().Text()));
}

void PutDayFirst(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const std::string date = FirstWord(rec.Text());
  const std::vector<std::string_view> parts = SplitAt(date, '-');
  // Four characters in front mark the old order. 1994-03-05 becomes 05-03-1994, whose first part
  // has two, so it is not turned again.
  if (parts.size() != 3 || parts[0].size() != 4) return;
  std::string turned(parts[2]);
  turned.append("-").append(parts[1]).append("-").append(parts[0]);
  rec.SetText(WithCodeBehind(turned, rec.CompanionCode()));
}

void MakeDateOfYear(KwRdr& reader) {
  reader.Current().SetText(Format("00-00-%d", reader.Current().Value()));
}

void MoveDateTo1995(KwRdr& reader) {
  if (reader.groupId == 0) return reader.DropRec();
  std::string date = reader.Current().Text();
  // Index 9 is the last digit of the year: 31-12-1994 becomes 31-12-1995.
  if (CharAt(date, kDateLength - 1) == '4')
    reader.Current().SetText(date.replace(kDateLength - 1, 1, "5"));
}

void MoveDateToTaxYear(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  if (GetKeywordDisplayType(FindKeywordIndex(rec.Kw())) != kTypeDate19) return;
  std::string date = rec.Text();
  const std::vector<std::string_view> parts = SplitAt(date, '-');
  // The third part must be a full year. This leaves 1994-03-05 alone, where it is 5, and ensures
  // that four characters can be replaced.
  if (date.size() < kDateLength || parts.size() < 3 || ToInt(parts[2]) <= 1000) return;
  // In 05-03-1994 the year starts at 2 + 2 + 2 = 6, the last 2 being the dashes. Text behind the
  // year is kept.
  const size_t yearStart = parts[0].size() + parts[1].size() + 2;
  rec.SetText(date.replace(yearStart, 4, std::to_string(reader.taxYear)));
}

// The bytes of the annotations are no characters.
void ConvertOemText(KwRdr& reader) {
  const std::string text = reader.Current().Text();
  // Without this byte the record keeps both its text and its keyword.
  if (text.find('\x82') == std::string::npos) return;
  const size_t end = FindAnnotation(text);
  reader.Current().Rewrite(15053, OemToAnsi(text.substr(0, end)).append(Slice(text, end)));
}

Action PutDateBeforeText(int kw) {
  return [kw](KwRdr& reader) {
    constexpr size_t kMaxText = 60;
    const BodyRec rec = reader.Current();
    // "100.00 note" becomes "100.00 dd-mm-yyyy note" in English. Its companion now passes this
    // test, so the pattern is not put in twice.
    if (BeginsWithDate(rec.Companion())) return;
    const std::string text = FirstWord(rec.Text()) + ' ' +
                             InLanguage(kEnglishDatePattern, kFrenchDatePattern) + ' ' +
                             rec.Companion();
    rec.Rewrite(kw, text.substr(0, kMaxText));
  };
}

}  // namespace kvw1z
