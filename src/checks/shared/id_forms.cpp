/*
 * Tests the written form of identifiers: social insurance numbers, postal codes, trust numbers,
 * and numbers whose form depends on the value they are linked to. Pictures describe the layout,
 * and FitsPictureWith adds a demand for particular characters. The dictionary's display type
 * selects the test in CheckSinOrPostalCode, while CheckLinkedForm goes by the owner's code and the
 * tax year.
 */
#include "checks/shared/id_forms.h"

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/value_table.h"
#include "sdk/text/identifiers.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

// What follows these many characters is passed over.
constexpr size_t kSinLength = 12;
constexpr size_t kPostalCodeLength = 8;

// The number must be valid and must not begin with the refused zeros. Under kAllZeros only
// 000-000-000 itself is turned away; under kLeadingZero a single 0 in front is enough.
bool IsAcceptedSin(std::string_view text, RefusedSins refused) {
  const std::string_view zeros = refused == RefusedSins::kLeadingZero ? "0" : "000-000-000";
  return IsValidSin(text) && !FitsPictureWith(text, kSinPicture, 0, zeros);
}

}  // namespace

bool FitsPictureWith(std::string_view text, std::string_view picture, size_t offset,
                     std::string_view characters) {
  // The characters are sought in the text as rewritten to the picture, so the offset counts
  // positions of the picture. Empty characters leave the picture as the only demand.
  const std::optional<std::string> rewritten = ApplyPictureMask(text, picture);
  return rewritten && Slice(*rewritten, offset).starts_with(characters);
}

bool IsNa(std::string_view text) { return EqualsIgnoringCase(text, "NA"); }

bool IsTrustNumberOrNa(std::string_view text) {
  return IsNa(text) || FitsPicture(text, kTrustNumberPicture);
}

Selection ValuesWithCheckedForm() {
  Selection values;
  for (int kwIndex = 0; kwIndex < KwCount(); ++kwIndex)
    for (const KwDataItem& value : ValuesOfIndex(kwIndex))
      if (!value.value.empty() && !AttrOf(kwIndex).Has(kFlagKeepsResults))
        values.emplace_back(value);
  return values;
}

void CheckSinOrPostalCode(Chk& chk, const KwDataItem& value, RefusedSins refused) {
  const ValueType type = GetKeywordDisplayType(value.kwIndex);
  // Values of other display types pass through both tests without a finding.
  if (type == kTypeSin && !IsAcceptedSin(Slice(value.value, 0, kSinLength), refused))
    chk.PostNode(kNotice3, value, 722);
  if (type == kTypePostalCode && !FitsPicture(Slice(value.value, 0, kPostalCodeLength), "A1A 1A1"))
    chk.PostNode(kError1, value, 208);
}

void CheckLinkedForm(Chk& chk, const KwDataItem& number, int linkingKw,
                     std::span<const LinkedForm> forms) {
  const KwDataItem* owner = Instance(number).Owner();
  // A number that is linked to nothing, or to another keyword, is not judged.
  if (!owner || owner->KwNo() != linkingKw) return;
  // Every form that lists the owner's code applies, so a number must fit all of them and can draw
  // several findings.
  for (const LinkedForm& form : InTaxYear(forms))
    if (form.codes.Contains(owner->Number()) &&
        !FitsPictureWith(IdentifierIn(number.value), form.picture, 0, form.prefix))
      chk.PostNode(kWarning6, number, form.message);
}

}  // namespace kvw1z
