/*
 * Checks that the values of one keyword are written as its type and kind ask, and posts those that
 * are not. CheckValueForms fetches the values and passes them through four checks; each decides
 * for itself whether a value concerns it and otherwise returns without a post. The code, date and
 * number checks go by type and use TextOfType to learn whether the value or its companion is
 * meant. The fourth goes by the keyword's kind, or is the telephone check.
 */
#include "checks/base/field_pass.h"
#include "checks/base/vocabulary.h"
#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/store/value_table.h"
#include "sdk/text/addresses.h"
#include "sdk/text/pictures.h"
#include "sdk/text/telephone.h"

namespace kvw1z {
namespace {

// Only the start of a text is looked at.
constexpr size_t kDateWidth = 10;
constexpr size_t kNumberWidth = 15;
constexpr size_t kPictureWidth = 16;

// The text of the value that holds one of these types: its own, else its companion, else none.
std::optional<std::string_view> TextOfType(const KwDataItem& value, ValueType type,
                                           ValueType otherType) {
  // The display type is asked first, so when both types match, the value's own text is the one
  // checked.
  const auto matches = [&](ValueType actual) { return actual == type || actual == otherType; };
  if (matches(GetKeywordDisplayType(value.kwIndex))) return value.value;
  if (matches(GetKeywordDataType(value.kwIndex))) return value.companion;
  return std::nullopt;
}

// A code is positive, or left to the default of its list.
void CheckCode(Chk& chk, const KwDataItem& value) {
  // TextOfType serves here as a yes or no; the text itself is not used.
  if (!TextOfType(value, kTypeCode, kTypeCode) || value.value.empty() || value.column != 0) return;
  const KwAttr& attr = AttrOf(value.kwIndex);
  const int code = attr.kwNo == kw::Relationship ? KwCode(attr.kwNo) : value.Code();
  // Code 0 passes when the list has a positive default to stand in for it; a negative code is
  // always reported.
  if (code < 0 || (code == 0 && GetCodeListDefault(attr.codeList) <= 0))
    chk.PostNode(kError1, value, 586);
}

// In the tax year or the return period, or in the year after it.
bool IsInPeriod(std::string_view text, int year) {
  // A T1 return compares calendar years: for 2023, dates in 2023 and 2024 pass. Others compare
  // days, and 366 lets a following year with a leap day fit whole.
  if (g_ReturnType == RT_T1) return year == g_TaxYear || year == g_TaxYear + 1;
  return Between(g_PeriodStart, g_PeriodEnd + 366).Contains(DateTextToDayNumber(text));
}

void CheckDate(Chk& chk, const KwDataItem& value) {
  const auto dateText = TextOfType(value, kTypeDate, kTypeDate17);
  if (!dateText) return;
  const std::string_view text = dateText->substr(0, kDateWidth);
  // Day, month and year stand at offsets 0, 3 and 6, as in "22-02-1994".
  const Date date{ToInt(text), ToInt(Slice(text, 3)), ToInt(Slice(text, 6))};
  // 31-04-2020 is reported because April has 30 days. The period test below runs all the same, so
  // one date can get both messages.
  if (date.day < 0 || date.day > DaysInMonth(date.month, date.year) || date.month > 12)
    chk.PostNode(kError1, value, 204);
  if (AttrOf(value.kwIndex).Kind() == kKindDateInPeriod && !IsInPeriod(text, date.year))
    chk.PostNode(kWarning2, value, 756);
}

void CheckNumber(Chk& chk, const KwDataItem& value) {
  const auto text = TextOfType(value, kTypeNumber, kTypeNumber);
  // When every character is allowed the search returns npos, the largest size_t, so this one
  // comparison covers both "none found" and "found beyond the width".
  if (text && text->find_first_not_of("-+.0123456789 ") < kNumberWidth)
    chk.PostNode(kError1, value, 22);
}

bool IsTelephone(int kwIndex) {
  return AttrOf(kwIndex).Kind() == kKindTelephone || AttrOf(kwIndex).kwNo == 1020 ||
         GetKeywordDisplayType(kwIndex) == kTypeTelephone;
}

// A number has an area code, which begins with neither 0 nor 1.
bool IsValidTelephone(std::string_view text) {
  if (IsT2OrT5013()) {
    // In the fitted text index 0 is the bracket, so index 1 is the first digit of the area code.
    const auto fitted = ApplyPictureMask(text, "(555) 555-5555");
    return fitted && (*fitted)[1] > '1';
  }
  const auto number = SplitPhoneNumber(text, g_ReturnType, g_TaxYear);
  return number && number->area[0] > '1';
}

void CheckTelephone(Chk& chk, const KwDataItem& value) {
  if (!value.value.empty() && !IsValidTelephone(Slice(value.value, 0, kPictureWidth)))
    chk.PostNode(IsT2OrT5013() ? kNotice3 : kWarning6, value, 205);
}

void CheckByFieldKind(Chk& chk, const KwDataItem& value) {
  const std::string_view start = Slice(value.value, 0, kPictureWidth);
  const auto require = [&](bool holds, ChkPostType type, int message) {
    if (!holds) chk.PostNode(type, value, message);
  };
  switch (AttrOf(value.kwIndex).Kind()) {
    case kKindZipCode: return require(FitsPicture(start, "12345"), kNotice7, 947);
    case kKindBusinessNumber:
      return require(FitsPicture(start, "1234567890AB1234"), kWarning6, 865);
    case kKindExactLength:
      // Measures the whole value, since the shortened start could not show a length above 16.
      return require(std::ssize(value.value) == FormOf(value.kwIndex).length,
                     IsT2OrT5013() ? kNotice7 : kWarning6, 771);
    case kKindEmail: {
      const bool isNotice = g_ReturnType == RT_T2 && IsOneOf(value.KwNo(), {116, 28704});
      return require(IsValidEmail(value.value), isNotice ? kNotice3 : kWarning6, 990);
    }
    case kKindNeedsCompanion: return require(!value.companion.empty(), kWarning6, 1141);
    default: return;
  }
}

}  // namespace

void CheckValueForms(Chk& chk, int kwIndex) {
  const ValueList values = ValuesOfIndex(kwIndex);
  if (values.empty()) return;
  const auto checkText = IsTelephone(kwIndex) ? CheckTelephone : CheckByFieldKind;
  // Each check goes over all the values before the next begins, so posts come grouped by check,
  // not by value.
  for (const auto check : {CheckCode, CheckDate, CheckNumber, checkText})
    for (const KwDataItem& value : values) check(chk, value);
}

}  // namespace kvw1z
