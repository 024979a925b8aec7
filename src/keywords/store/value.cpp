/*
 * Reads the numbers and dates in a value's texts anew at each call, so a changed text needs no
 * further update.
 */
#include "keywords/store/value.h"

#include "keywords/dictionary/dictionary.h"
#include "platform/os/numbers.h"
#include "sdk/text/dates.h"

namespace kvw1z {

int KwDataItem::KwNo() const { return AttrOf(kwIndex).kwNo; }
int KwDataItem::Number() const { return ToInt(value); }
double KwDataItem::Amount() const { return ToDouble(value); }
int KwDataItem::CompanionNumber() const { return ToInt(companion); }
int KwDataItem::Day() const { return DateTextToDayNumber(value); }
int KwDataItem::Year() const { return ParseDateText(value).year; }

int KwDataItem::Code() const {
  const KwAttr& attr = AttrOf(kwIndex);
  // Returns even when the text reads as 0, so the companion counts only for a keyword that is not
  // coded itself.
  if (attr.DisplayBits() == kTypeCode) return Number();
  return attr.CompanionBits() == kTypeCode ? CompanionNumber() : 0;
}

}  // namespace kvw1z
