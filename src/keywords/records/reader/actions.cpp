/*
 * Builds the small functions from which conversion rules are put together. Each factory returns an
 * Action that holds its own copy of its numbers, texts and maps, and that works on whatever record
 * is current in the KwRdr it is run with. Most edit that record in place through OnCurrent;
 * dropping and bucket moves go through the reader itself.
 */
#include "keywords/records/reader/actions.h"

#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/sums.h"
#include "keywords/records/reader/texts.h"

namespace kvw1z {
namespace {

// An action that needs nothing of the reader but the current record.
template <class Edit>
Action OnCurrent(Edit edit) {
  // The record is fetched on each run, because a BodyRec is only a place in the body and goes out
  // of date.
  return [edit = std::move(edit)](KwRdr& reader) { edit(reader.Current()); };
}

// Since 0 means the record's own number, no rewrite through here can give a record keyword 0.
void Rewrite(BodyRec rec, int kw, std::string_view text) {
  rec.Rewrite(kw == kSameKw ? rec.Kw() : kw, text);
}

void RewriteCompanion(BodyRec rec, int kw, int code) {
  Rewrite(rec, kw, WithCompanion(rec.Text(), std::to_string(code)));
}

}  // namespace

// The first matching pair wins and results are not looked up again: {{4, 5}, {5, 10}} turns 4 into
// 5, not 10.
std::optional<int> NumberMap::Find(int old) const {
  for (const auto& [from, to] : pairs_)
    if (from == old) return to;
  return std::nullopt;
}

Action Do(std::vector<Action> actions) {
  // Each action sees what the ones before it did to the reader and the body, so their order
  // matters.
  return [actions = std::move(actions)](KwRdr& reader) {
    for (const Action& action : actions) action(reader);
  };
}

// The record keeps its bytes in the body and only its number changes, so this always fits.
Action Delete() { return Renumber(kCtlDeleted); }
Action Drop() { return &KwRdr::DropRec; }
Action DropWithColumns() { return Do({Drop(), &KwRdr::DropColumns}); }
Action DropRestOfGroup() { return &KwRdr::DropGroup; }

Action Renumber(int kw) {
  return OnCurrent([kw](BodyRec rec) { rec.Renumber(kw); });
}

Action Become(int kw, std::string text) {
  return OnCurrent([kw, text = std::move(text)](BodyRec rec) { Rewrite(rec, kw, text); });
}

Action SetText(std::string text) { return Become(kSameKw, std::move(text)); }

Action AppendCode(int code, int kw) {
  return OnCurrent([=](BodyRec rec) { Rewrite(rec, kw, WithCodeBehind(rec.Text(), code)); });
}

Action SetCompanion(int code, int kw) {
  return OnCurrent([=](BodyRec rec) { RewriteCompanion(rec, kw, code); });
}

Action MapValue(NumberMap map, int kw) {
  return OnCurrent([map = std::move(map), kw](BodyRec rec) {
    // With {{4, 13}} the text "4 7" becomes "13", and "6 7" is left alone.
    if (const auto value = map.Find(rec.Value())) Rewrite(rec, kw, std::to_string(*value));
  });
}

Action MapCompanion(NumberMap map, int kw) {
  return OnCurrent([map = std::move(map), kw](BodyRec rec) {
    if (const auto code = map.Find(rec.CompanionCode())) RewriteCompanion(rec, kw, *code);
  });
}

Action TurnIntoColumn(int kw) {
  return [kw](KwRdr& reader) {
    const BodyRec rec = reader.Current();
    // The rewrite changes nothing before this place, so rec still points at the column when the
    // main value is inserted in front. "12.50 x" becomes 0.00 under kw, then column 1 with 12.50.
    rec.Rewrite(kColumn1, FirstWord(rec.Text()));
    if (reader.LastKw() != kw) rec.InsertBefore({{kw, "0.00"}});
  };
}

Action TurnColumnInto(int kw) {
  return OnCurrent([kw](BodyRec rec) {
    if (rec.Next().Kw() == kColumn1) rec.Next().Renumber(kw);
  });
}

Action InsertBefore(Recs recs) {
  return OnCurrent([recs = std::move(recs)](BodyRec rec) { rec.InsertBefore(recs); });
}

Action InsertBehind(Recs recs) {
  return OnCurrent([recs = std::move(recs)](BodyRec rec) { rec.InsertBehind(recs); });
}

Action CopyBehind(int kw) {
  return OnCurrent([kw](BodyRec rec) { rec.InsertBehind({{kw, rec.Text()}}); });
}

Action WrapInLinkedGroup(int kw) {
  return OnCurrent([kw](BodyRec rec) {
    // The text and the columns are collected before the group is inserted, and the record is
    // deleted last, which moves nothing.
    rec.InsertBehind(LinkedGroup("", Recs{{kw, rec.Text()}} + ColumnsOf(rec).Take()));
    rec.Delete();
  });
}

Action RenumberAhead(WalkFrom walk, NumberMap map) {
  return OnCurrent([walk, map = std::move(map)](BodyRec current) {
    // Renumbering keeps the body's length, so the walk's later places stay valid.
    for (BodyRec rec : walk(current))
      if (const auto kw = map.Find(rec.Kw())) rec.Renumber(*kw);
  });
}

Action DeleteAhead(WalkFrom walk, const Codes& kws) {
  return OnCurrent([=](BodyRec current) { walk(current).Take(kws); });
}

Action MergeAmounts(KwCtlRecord endMark) {
  return OnCurrent([endMark](BodyRec rec) { MergeAmountRecs(rec, endMark); });
}

Action MoveToBucket(int bucketNo, Merge merge) {
  return [=](KwRdr& reader) { reader.MoveRecToBucket(bucketNo, merge); };
}

Action CutToBucket(int bucketNo, Merge merge) {
  // The move must come first: deleting overwrites the keyword that the bucket has to receive.
  return Do({MoveToBucket(bucketNo, merge), Delete()});
}

}  // namespace kvw1z
