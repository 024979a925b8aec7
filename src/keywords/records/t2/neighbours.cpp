/*
 * Looks at the records around the reader's current one, through walks over the rest of its row,
 * group or instance or through what the reader knows of the group, and then rewrites, adds or
 * deletes records. The functions are bound to keywords in the rule tables and run with the reader
 * standing on a record of that keyword. They keep nothing between calls; what an earlier record
 * left for them comes from the reader, such as ruleCounter.
 */
#include "keywords/records/t2/neighbours.h"

#include <utility>

#include "keywords/records/reader/texts.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

std::optional<BodyRec> FindAmongFirst(int count, const Walk& walk, int kw) {
  for (BodyRec rec : walk) {
    // The count is tested before the record, so a count of 6 looks at six records and stops on the
    // seventh.
    if (count-- == 0) break;
    if (rec.Kw() == kw) return rec;
  }
  return std::nullopt;
}

}  // namespace

Action IfGroupBeginsWith(int value, Action action) {
  return [value, action = std::move(action)](KwRdr& reader) {
    if (reader.groupFirstValue == value) action(reader);
  };
}

Action MapCompanionsAhead(WalkFrom walk, int kw, NumberMap map) {
  return [walk, kw, map = std::move(map)](KwRdr& reader) {
    for (BodyRec rec : walk(reader.Current()))
      if (const auto code = map.Find(rec.CompanionCode()); code && rec.Kw() == kw)
        rec.SetText(WithCompanion(rec.Text(), std::to_string(*code)));
  };
}

void TakePercentageFrom20551(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const std::optional<BodyRec> percentage = FindAmongFirst(6, RestOfRow(rec), 20551);
  rec.SetText((percentage ? percentage->Text() : "100.00") + ' ' + rec.Companion());
}

void Recode20790From3(KwRdr& reader) {
  for (BodyRec rec : RestOfGroup(reader.Current()))
    if (rec.Kw() == 20790 && rec.CompanionCode() == 3)
      rec.SetText(WithCompanion(rec.Text(), rec.Companion().replace(0, 1, "7")));
}

void SwapWordsOf21930(KwRdr& reader) {
  for (BodyRec rec : RestOfInstance(reader.Current())) {
    if (rec.Kw() != 21930) continue;
    // A record without a companion is renumbered too, but its text stays. With one, "5 100"
    // becomes "100 5".
    rec.Renumber(27841);
    if (!rec.Companion().empty())
      rec.SetText(FirstWord(rec.Companion()) + ' ' + FirstWord(rec.Text()));
  }
}

void RenumberInRowOf26070(KwRdr& reader) {
  if (reader.groupFirstKw != 26070) return;
  const NumberMap newKws = {{22890, 26580}, {22893, 26581}, {22894, 26582},
                            {22895, 26583}, {22902, 26584}, {22905, 26585}};
  if (const auto kw = newKws.Find(reader.Current().Kw())) reader.Current().Renumber(*kw);
}

void AppendRateBefore2000(KwRdr& reader) {
  // In tax year 2003 the limit is 3: a first value of 4 means 1999 and gets the rate, while 3
  // means 2000 and does not.
  if (reader.groupFirstValue > reader.taxYear - 2000) reader.Current().AppendText(" 75.00");
}

void Recode26151By26155(KwRdr& reader) {
  const std::optional<BodyRec> place = RestOfGroup(reader.Current()).Find(26155);
  if (place && IsOneOf(place->Value(), {3, 6, 8, 10, 11, 13, 14})) reader.Current().SetText("4");
}

// RememberValue leaves the value of 26231 in ruleCounter, so the 26231 has to be converted before
// this record.
void Code26255By26231(KwRdr& reader) { AppendCode(reader.ruleCounter == 2 ? 3 : 1)(reader); }

void Recode27320InRowOf14(KwRdr& reader) {
  if (reader.groupValue == 14) reader.Current().SetText("10");
}

void InferKindOf26896Row(KwRdr& reader) {
  NumberMap kinds = {{27020, 9}, {27022, 9}, {27033, 9}, {26857, 12}, {27024, 12}};
  if (reader.taxYear < 2022) kinds.Add(27023, 9);
  // The order in the row decides, not the order in the map: a 27024 ahead of a 27020 gives 12.
  for (BodyRec rec : RestOfRow(reader.Current()))
    if (const auto kind = kinds.Find(rec.Kw()))
      return reader.Current().Rewrite(27325, std::to_string(*kind));
  reader.DropGroup();
}

void Supply27237(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  if (RestOfRow(rec).Find(27237) || FindBackInGroup(rec, 27237)) return;
  ColumnsOf(rec).Stop().InsertBefore({{27237, "1"}});
}

void Supply27735(KwRdr& reader) { ColumnsOf(reader.Current()).Stop().InsertBefore({{27735, "1"}}); }

void Derive27893(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const Walk columns = Walk::While(rec.Next(), {Between(kCtlColumnBase, kCtlColumnBase + 12)});
  const BodyRec end = columns.Stop();
  const Recs shares = columns.Take(kCtlColumnBase + 1);
  // With several records of column 1, the last one counts.
  const double amount = shares.empty() ? rec.Amount() : ToDouble(shares.back().text);
  end.InsertBefore({{27893, FormatFixed(amount, 0)}});
}

void DeleteNearby27641(KwRdr& reader) {
  if (const auto rec = FindAmongFirst(3, RestOfInstance(reader.Current()), 27641)) rec->Delete();
}

}  // namespace kvw1z
