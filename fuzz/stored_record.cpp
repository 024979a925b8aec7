// The records that a program of any data version might have left: they are read as they are, then
// converted, checked and saved, and then rolled forward. A line is a keyword record, as its number,
// a blank and its text, or one of
//
//   version 3302   the data version of both records
//   permanent      the lines so far were the permanent body; those that follow are the year's
//
// Any other line goes into the body as it is.
#include "platform/kvwflat/family_image.h"
#include "platform/os/ascii.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"
#include "sdk/text/words.h"
#include "support/keyword_values.h"
#include "support/office.h"

namespace kvw1z::fuzz {
namespace {

struct Records {
  int dataVersion = 0;
  std::string permanentBody;
  std::string yearBody;
};

std::string AsStored(const std::string& line) {
  const std::string text = Utf8ToAnsi(line).value_or(line);
  const std::string_view number = LeadingDigits(text);
  return number.empty() ? text : BuildKwRecord(ToInt(number), Slice(text, number.size() + 1));
}

Records ParseRecords(const Lines& lines) {
  Records records;
  for (const std::string& line : lines) {
    if (line.starts_with("version "))
      records.dataVersion = ToInt(SkipWord(line));
    else if (line == "permanent")
      records.permanentBody += std::exchange(records.yearBody, "");
    else
      records.yearBody += AsStored(line);
  }
  return records;
}

std::string FamilyWith(ReturnType type, const Records& records) {
  FamilyImage family = DecodeFamily(SampleFamily(type)).value();
  CFamMemAllData& head = family.members.front();
  PermRecHeader permanent = PermRecHeader::Read(head.GetPermRec());
  permanent.dataVersion = static_cast<int16_t>(records.dataVersion);
  head.WriteRec(kRecPermanent, 0, std::string(permanent.Bytes()) + records.permanentBody);
  const YearRecHeader year = {.dataVersion = records.dataVersion, .status = 2};
  head.WriteRec(kRecYear, 0, year.Bytes() + records.yearBody);
  return EncodeFamily(family);
}

Rec SomeControlRecord(Dice& dice, const Place& place) {
  const int kwNo = place.keywords.Attr(SomeKeywordIndex(dice, place)).kwNo;
  return {dice.Pick({kCtlGroupStart, kCtlGroupEnd, kCtlLinkedStart, kCtlLinkedEnd, kCtlHeaderQuery,
                     kCtlHeaderNote, kCtlDiagnostic, kCtlDiagnosticSummary, kCtlDeleted}),
          Format("%d %s", dice.Pick({107, kwNo}), SomeNumber(dice).c_str())};
}

}  // namespace

void Run(const Input& input) {
  const std::string family = FamilyWith(input.type, ParseRecords(input.lines));
  Office office(input.type, input.year);
  office.PutFamily(family);
  office.Read("1");
  if (office.Update("1", kChangeNothing) == KVW1Z_S_OK)
    Require(office.Update("1", kChangeNothing) == KVW1Z_S_OK, "what is saved can be saved again");

  // The spouse's checks read the head's records too, and the next year starts from them.
  office.PutFamily(family);
  if (input.type == RT_T1) office.Update("2", kChangeNothing);
  office.OpenNextYear();
  office.Update("1", kChangeNothing);
}

Lines NewLines(Dice& dice, const Place& place) {
  if (dice.OneIn(15)) return {Format("version %d", dice.Roll(800, 4100))};
  const Recs recs = dice.OneIn(15) ? Recs{SomeControlRecord(dice, place)} : SomeValues(dice, place);
  Lines lines;
  for (const Rec& rec : recs) lines.push_back(Format("%d %s", rec.kw, rec.text.c_str()));
  return lines;
}

}  // namespace kvw1z::fuzz
