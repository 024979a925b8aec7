/*
 * Builds table rows and linked groups and inserts them behind or into the rows that the reader is
 * on. Where amounts move, they are first copied and deleted from their row, then wrapped by the
 * small builders, and then inserted. A current record that goes as well is deleted last, since its
 * value, copy or text is still needed for the new rows.
 */
#include "keywords/records/t2/new_rows.h"

#include <algorithm>

#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/texts.h"
#include "keywords/records/reader/walks.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// Deletes the records that match, and gives them from the last to the first.
template <class Predicate>
Recs TakeBackwards(const Walk& walk, Predicate matches) {
  Recs recs;
  for (BodyRec rec : walk) {
    if (!matches(rec)) continue;
    recs.push_back(rec.Copy());
    rec.Delete();
  }
  std::ranges::reverse(recs);
  return recs;
}

// The lambda captures by value, because callers pass a temporary list of codes and use the
// predicate after this call has returned.
auto Coded(int kw, const Codes& codes) {
  return [=](BodyRec rec) { return rec.Kw() == kw && codes.Contains(rec.CompanionCode()); };
}

// The text of a coded record also holds its code. Going through an integer leaves neither the code
// nor any cents.
std::string WholeDollars(const Rec& rec) { return std::to_string(ToInt(rec.text)); }

Recs Under28822(const Recs& recs) { return LinkedGroup("101", Recs{{28822, ""}} + recs); }

Recs RowOf26596(const char* code, const Recs& amounts) {
  return amounts.empty() ? Recs() : TableGroup("101", Recs{{26596, code}} + Under28822(amounts));
}

Recs InstancesOf26608(const Recs& amounts, int code, const Recs& details) {
  Recs recs;
  for (const Rec& amount : amounts)
    recs += LinkedGroup("101", Recs{{26608, WithCodeBehind(WholeDollars(amount), code)}} + details);
  return recs;
}

}  // namespace

void Replace27024WithRow(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  RestOfRow(rec).Stop().InsertBehind(TableGroup("251", {{29078, rec.Value() == 1 ? "1" : "2"}}));
  rec.Delete();
}

void Move27588ToOwnRow(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  if (const auto end = RestOfBody(rec).Find(kCtlGroupEnd))
    end->InsertBehind(TableGroup("198", {{27580, "37"}, rec.Copy()}));
  rec.Delete();
}

void SupplySecondRowOf28434(KwRdr& reader) {
  BodyRec last = reader.Current();
  for (BodyRec rec : RestOfBody(last)) {
    if (rec.Kw() != 28434) continue;
    // A 2 that an earlier call put in ends the search too, so several rows of code 1 get a single
    // row of code 2 between them.
    if (rec.Value() == 2) return;
    if (rec.Value() == 1) last = rec;
  }
  RestOfGroup(last).Stop().InsertBehind(TableGroup("251", {{28434, "2"}}));
}

void SplitRowOf26596(KwRdr& reader) {
  const Walk row = RestOfRow(reader.Current());
  const Recs staying = TakeBackwards(row, [](BodyRec rec) {
    return rec.Kw() == 26607 || Coded(26610, {1, 2, 3, 4})(rec);
  });
  Recs unlinked = TakeBackwards(row, Coded(26610, 5));
  for (Rec& rec : unlinked) rec = {28823, WholeDollars(rec)};
  const Recs ofCode2 = TakeBackwards(row, Coded(26609, {9, 10}));
  const Recs ofCode3 = TakeBackwards(row, Coded(26609, {11, 12, 13}));

  row.Stop().InsertBehind(RowOf26596("2", ofCode2) + RowOf26596("3", ofCode3));
  if (!staying.empty() || !unlinked.empty())
    reader.Current().InsertBehind(unlinked + Under28822(staying));
}

void MoveAmountsTo26608(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const Walk instance = ToLinkedEnd(rec);
  // Counted before anything is taken. With two 28825 of code 3, one of code 4 and nothing else,
  // this is 3, which equals the sum compared below, and the 28822 goes. One further record of
  // another kind makes it 4, and the 28822 stays.
  const size_t contents = instance.Copy().size() - instance.Copy(kCtlLinkedStart).size();
  const Recs ofCode3 = TakeBackwards(instance, Coded(28825, 3));
  const Recs ofCode4 = TakeBackwards(instance, Coded(28825, 4));
  instance.Stop().InsertBehind(InstancesOf26608(ofCode3, 4, {{28828, rec.Text()}}) +
                               InstancesOf26608(ofCode4, 5, {}));
  if (ofCode3.size() + ofCode4.size() == contents) rec.Delete();
}

}  // namespace kvw1z
