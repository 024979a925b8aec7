// The identification numbers of a trust, and the rows of 12002.
#include "checks/shared/id_numbers.h"

#include "checks/shared/rows_12002.h"
#include "checks/t3/chk_t3.h"
#include "sdk/text/pictures.h"

namespace kvw1z {
namespace {

// Every row has a name, unless its code is 6 or 7 or it has none.
void CheckRows12002(Chk& chk) {
  for (const KwDataItem& head : Values(12002)) {
    const Row row(head);
    if (!IsOneOf(head.Code(), {0, 6, 7})) chk.RequireInRow(kError1, head, 13635, 271);
    CheckPercents12302(chk, row);
    CheckCode11Of12475(chk, row);
    CheckRepeats14945(chk, row);
  }
}

bool IsRcAccount(std::string_view text) {
  return Slice(ApplyPictureMask(text, "123456789RC0001").value_or(""), 9, 2) == "RC";
}

// The trust's own business number is one of the program RC; "NR" and "PE" will not do.
void CheckOwnBusinessNumber(Chk& chk) {
  for (const KwDataItem& number : Values(kw::TrustBusinessNumber)) {
    const std::string_view text = number.value;
    if (text != "NR" && text != "PE" && !HasBusinessNumberRoot(text))
      chk.PostNode(kWarning6, number, 474);
    else if (!IsRcAccount(text))
      chk.PostNode(kWarning6, number, 115);
  }
}

// Code 4 of 30342 needs code 1 of 30705 in the row that links to it.
void CheckCode4Of30342(Chk& chk) {
  for (const KwDataItem& value : ValuesWithCode(30342, 4))
    if (const std::optional<Row> row = Instance(value).OwnerRow(); row && row->Code(30705) != 1)
      chk.PostNode(kWarning2, value, 1194);
}

}  // namespace

void ChkT3::CheckIdNumbers() {
  CheckRows12002(*this);
  CheckNamesakes(*this, 13635);
  if (g_TaxYear >= 2017) CheckOwnBusinessNumber(*this);
  if (g_TaxYear >= 2015) CheckQuebecEntNumbers(*this, {30471}, {.typeOfWrongPrefix = kError5});
  CheckPercentRows12521();
  CheckCode4Of30342(*this);
}

void ChkT3::CheckBusinessNumbers31161() { CheckBusinessNumbersFrom2021(*this, {31161, 31352}); }

}  // namespace kvw1z
