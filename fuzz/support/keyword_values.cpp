/*
 * Makes random values for keywords and puts them in two forms: records with control numbers, as a
 * body has them, and XML request lines. SomeText makes a text for a type, SomeValue adds linked
 * rows and columns to it, and SomeRow puts values between the start and end records of a group.
 * SomeValue and SomeRow call each other, which is how a linked row comes to stand inside another.
 * AsEntries turns such records into request lines.
 */
#include "support/keyword_values.h"

#include <algorithm>

#include "platform/os/numbers.h"

namespace kvw1z::fuzz {
namespace {

// Among them are the ends of the 32-bit signed range, 2 to the 32nd, and a last number too large
// for 64 bits.
constexpr const char* kEdgeNumbers[] = {"0",           "-1",
                                        "100",         "255",
                                        "256",         "1000",
                                        "9999",        "32767",
                                        "65536",       "99999999",
                                        "2147483647",  "4294967296",
                                        "-2147483648", "99999999999999999999"};

constexpr const char* kTexts[] = {"Tremblay",
                                  "12 Main St Apt 4",
                                  "4-100 rue du Château",
                                  "PO Box 12 Stn A",
                                  "RR 2",
                                  "123456782RC0001",
                                  "123456782RZ0001",
                                  "123456782",
                                  "1234567890IC0001",
                                  "NR",
                                  "1141234562",
                                  "T12345674",
                                  "TS123456",
                                  "ann@example.com",
                                  "a.pdf",
                                  "90210-1234",
                                  "130-692-544",
                                  "K1A 0B1",
                                  "(613) 555-0100",
                                  "50%",
                                  "1e308",
                                  "ñ& 1",
                                  "1ñ  text",
                                  "û5",
                                  "^0",
                                  " ",
                                  ""};

// The upper end is picked first, then a number that leans low, so small codes prevail but 200 can
// come up.
std::string SomeCode(Dice& dice) { return std::to_string(dice.Low(1, dice.Pick({4, 30, 200}))); }

std::string SomeAmount(Dice& dice) {
  const int whole = dice.Pick({0, 100, 1000, dice.Roll(0, 120), dice.Low(0, 400'000)});
  return Format("%s%d%s", dice.OneIn(6) ? "-" : "", whole, dice.OneIn(4) ? ".55" : "");
}

// Day, month and year are drawn apart, so a date such as 31-02-2024 can come up. For 2024 the year
// runs from 1934 to 2025, as the -1 gives the year after.
std::string SomeDate(Dice& dice, int taxYear) {
  const int year = taxYear - dice.Pick({0, 0, 1, -1, dice.Roll(0, 90)});
  return Format("%02d-%02d-%d", dice.Pick({1, 31, dice.Roll(1, 30)}), dice.Roll(1, 12), year);
}

// The first two lines go before the type: now and then any keyword gets one character repeated 25
// to 300 times, or a number or text that need not suit it.
std::string SomeText(Dice& dice, ValueType type, int taxYear) {
  if (dice.OneIn(200)) return std::string(dice.Roll(25, 300), dice.Pick({'9', 'x'}));
  if (dice.OneIn(12)) return dice.OneIn(2) ? SomeNumber(dice) : dice.Pick(kTexts);
  switch (type) {
    case kTypeCode: return SomeCode(dice);
    case kTypeAmount:
    case kTypeNumber: return SomeAmount(dice);
    case kTypeDate:
    case kTypeDate17:
    case kTypeDate19: return SomeDate(dice, taxYear);
    // Drops the day and its dash: 15-06-2024 becomes 06-2024.
    case kTypeMonthDate: return SomeDate(dice, taxYear).substr(3);
    case kTypeSin: return dice.Pick({"130692544", "046454286", "130692545", "000000000"});
    case kTypePostalCode: return dice.Pick({"K1A 0B1", "H2X1Y4", "90210"});
    case kTypeTelephone: return dice.Pick({"6135550100", "555-0100"});
    // The type is named because the items differ, a C string and two std::strings, and no common
    // one could be deduced.
    default: return dice.Pick<std::string>({dice.Pick(kTexts), SomeCode(dice), SomeAmount(dice)});
  }
}

// A keyword with a data type gets a second text after a blank four times in five. One without gets
// a code there one time in fifteen, where none is called for.
std::string SomeValueText(Dice& dice, const Place& place, int kwIndex) {
  std::string text = SomeText(dice, place.keywords.DisplayType(kwIndex), place.year);
  const ValueType companion = place.keywords.DataType(kwIndex);
  if (companion != kTypeNone ? !dice.OneIn(5) : dice.OneIn(15))
    text += " " + SomeText(dice, companion != kTypeNone ? companion : kTypeCode, place.year);
  return text;
}

Recs SomeRow(Dice& dice, const Place& place, int kwIndex);

Recs SomeValue(Dice& dice, const Place& place, int kwIndex) {
  Recs recs = {{place.keywords.Attr(kwIndex).kwNo, SomeValueText(dice, place, kwIndex)}};
  if (const KwLink* link = place.keywords.Link(kwIndex); link && !dice.OneIn(5))
    recs += SomeRow(dice, place, link->linkedFirstIndex);
  // The column record carries no keyword number, so it has to follow the records of the keyword it
  // belongs to.
  if (dice.OneIn(15))
    recs.push_back({kCtlColumnBase + dice.Low(1, kMaxColumn), SomeValueText(dice, place, kwIndex)});
  return recs;
}

// Outside a group there is no row, only the value. In a group, the first keyword and the one asked
// for are always written, and the others with a chance of 1, 1/2 or 1/5 each, chosen once for the
// row.
Recs SomeRow(Dice& dice, const Place& place, int kwIndex) {
  const KwAttr& attr = place.keywords.Attr(kwIndex);
  if (!attr.InGroup()) return SomeValue(dice, place, kwIndex);
  const KwRange group = place.keywords.GroupRange(kwIndex);
  const int sparseness = dice.Pick({1, 2, 5});
  Recs recs = {
      {attr.HasStorage() ? kCtlGroupStart : kCtlLinkedStart, Format("%d", attr.GroupId())}};
  for (int index = group.first; index <= group.last; ++index) {
    if (index != group.first && index != kwIndex && !dice.OneIn(sparseness)) continue;
    // A keyword with sub-rows may be written several times in a row, each further time with a
    // chance of one in three.
    do recs += SomeValue(dice, place, index);
    while (place.keywords.Attr(index).Has(kFlagSubRows) && dice.OneIn(3));
  }
  // Has to go by the same test as the start record, so that the two match.
  recs.push_back({attr.HasStorage() ? kCtlGroupEnd : kCtlLinkedEnd});
  return recs;
}

// The ampersand is the only special character of XML in the texts made here.
std::string Escaped(std::string_view text) {
  std::string xml;
  for (char c : text) xml += c == '&' ? "&amp;" : std::string(1, c);
  return xml;
}

}  // namespace

std::string SomeNumber(Dice& dice) {
  return dice.OneIn(3) ? dice.Pick(kEdgeNumbers) : SomeCode(dice);
}

// Index 0 is never given. Without a keyword in the place, any other may come up; with one, half
// the picks fall within two of its group, so a group from 10 to 14 gives 8 to 16, kept inside the
// list.
int SomeKeywordIndex(Dice& dice, const Place& place) {
  const int last = place.keywords.Count() - 1;
  if (place.kwIndex < 0 || dice.OneIn(2)) return dice.Roll(1, last);
  const KwRange group = place.keywords.GroupRange(place.kwIndex);
  return std::clamp(dice.Roll(group.first - 2, group.last + 2), 1, last);
}

Recs SomeValues(Dice& dice, const Place& place) {
  return dice.Pick({SomeValue, SomeRow})(dice, place, SomeKeywordIndex(dice, place));
}

// Builds up to two qualifiers, each ending in a slash, then the keyword and perhaps a column. For
// keyword 702 in a group that starts with 700, 700(2)/702:3 is possible.
std::string SomeSpecifier(Dice& dice, const Place& place, int kwNo) {
  const CKwList& keywords = place.keywords;
  const auto step = [&](int number) {
    return std::to_string(number) + (dice.OneIn(2) ? "(" + SomeNumber(dice) + ")" : "");
  };
  const auto qualifier = [&](int kwIndex) { return step(keywords.Attr(kwIndex).kwNo) + "/"; };
  std::string specifier;
  const int key = dice.OneIn(2) ? keywords.IsForId(kwNo) : place.kwIndex;
  if (dice.OneIn(2)) specifier += qualifier(keywords.GroupRange(key).first);
  if (dice.OneIn(3)) specifier += qualifier(dice.Pick({key, SomeKeywordIndex(dice, place)}));
  return specifier + step(kwNo) + (dice.OneIn(5) ? ":" + SomeNumber(dice) : "");
}

// Whether the entries insert is drawn once for all of them. Records that start or end a row are
// left out, as a request has no entry for them.
Lines AsEntries(Dice& dice, const Place& place, const Recs& values) {
  const char* insert = dice.OneIn(3) ? " insert='true'" : "";
  Lines entries;
  std::string keyword;
  for (const auto& [kwNo, text] : values) {
    if (IsControlNumber(kwNo) && !IsColumnNumber(kwNo)) continue;
    if (!IsColumnNumber(kwNo))
      keyword = dice.OneIn(10) ? SomeSpecifier(dice, place, kwNo) : std::to_string(kwNo);
    // A column record takes the keyword of the entry before it: after 702, column 3 becomes the id
    // 702:3.
    const std::string column = IsColumnNumber(kwNo) ? Format(":%d", kwNo - kCtlColumnBase) : "";
    entries.push_back(Format("<KW id='%s%s'%s>%s</KW>", keyword.c_str(), column.c_str(), insert,
                             Escaped(text).c_str()));
  }
  return entries;
}

}  // namespace kvw1z::fuzz
