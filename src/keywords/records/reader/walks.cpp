/*
 * Steps through neighbouring records of a body without building a list of them. A Walk keeps just
 * its first place and its stop test, so Stop, Find, Copy and Take each start again at first_ and
 * see the edits made in between. The free functions build such walks from the record behind the
 * given one; FindBackInGroup looks at what stands before it.
 */
#include "keywords/records/reader/walks.h"

namespace kvw1z {

Walk::Iterator Walk::begin() const { return {*this, first_}; }

BodyRec Walk::Stop() const {
  BodyRec rec = first_;
  while (!StopsAt(rec)) rec = rec.Next();
  return rec;
}

std::optional<BodyRec> Walk::Find(const Codes& kws) const {
  for (BodyRec rec : *this)
    if (rec.Is(kws)) return rec;
  return std::nullopt;
}

Recs Walk::Copy(const Codes& kws) const {
  Recs recs;
  for (BodyRec rec : *this)
    if (rec.Is(kws)) recs.push_back(rec.Copy());
  return recs;
}

Recs Walk::Take(const Codes& kws) const {
  // All copies exist before the first record is deleted.
  Recs recs = Copy(kws);
  for (BodyRec rec : *this)
    if (rec.Is(kws)) rec.Delete();
  return recs;
}

Walk RestOfGroup(BodyRec rec) { return Walk::Until(rec.Next(), kCtlGroupEnd); }
Walk ToLinkedEnd(BodyRec rec) { return Walk::Until(rec.Next(), kCtlLinkedEnd); }
Walk RestOfInstance(BodyRec rec) { return Walk::Until(rec.Next(), {kCtlLinkedEnd, kCtlGroupEnd}); }
Walk RestOfBody(BodyRec rec) { return Walk::While(rec.Next(), kAnyCode); }

Walk RestOfRow(BodyRec rec) { return Walk::Until(rec.Next(), {kCtlGroupStart, kCtlGroupEnd}); }

Walk ColumnsOf(BodyRec rec) {
  return Walk::While(rec.Next(), {Between(kCtlColumnBase + 1, kCtlColumnBase + kMaxColumn)});
}

Walk RunBehind(BodyRec rec) { return Walk::While(rec.Next(), rec.Kw()); }

std::optional<BodyRec> FindBackInGroup(BodyRec rec, int kw) {
  std::optional<BodyRec> found;
  // Goes forward from the start of the body, so a later match replaces an earlier one and a group
  // end discards it.
  for (BodyRec earlier = rec.Start(); earlier < rec && !earlier.AtEnd(); earlier = earlier.Next()) {
    if (earlier.Kw() == kw) found = earlier;
    if (earlier.Kw() == kCtlGroupEnd) found.reset();
  }
  return found;
}

}  // namespace kvw1z
