// Looking ahead of a record:
//
//   for (BodyRec rec : RestOfGroup(reader.Current()))
//     if (rec.Kw() == 13584) rec.Renumber(16081);
#pragma once

#include <optional>

#include "keywords/records/reader/body.h"

namespace kvw1z {

// Consecutive records. Each step looks at the body as it then is, so a loop may edit the record in
// hand and insert behind it, though not remove it. Every walk stops at the end of the body.
class Walk {
 public:
  class Iterator;
  struct Sentinel {};

  // From `first` on, up to a record with one of these numbers; or while the records have one.
  static Walk Until(BodyRec first, const Codes& stops) { return {first, stops, false}; }
  static Walk While(BodyRec first, const Codes& kws) { return {first, kws, true}; }

  Iterator begin() const;
  Sentinel end() const { return {}; }

  // The place behind the last record of the walk: the record that stops it, or the body's end.
  BodyRec Stop() const;
  std::optional<BodyRec> Find(const Codes& kws) const;

  // Copies of the records with these numbers, in order.
  Recs Copy(const Codes& kws = kAnyCode) const;
  // The same, and they are deleted from the body.
  Recs Take(const Codes& kws = kAnyCode) const;

 private:
  Walk(BodyRec first, const Codes& kws, bool goesOnAtKws)
      : first_(first), kws_(kws), goesOnAtKws_(goesOnAtKws) {}

  bool StopsAt(BodyRec rec) const { return rec.AtEnd() || rec.Is(kws_) != goesOnAtKws_; }

  BodyRec first_;
  Codes kws_;
  bool goesOnAtKws_;
};

class Walk::Iterator {
 public:
  Iterator(const Walk& walk, BodyRec rec) : walk_(&walk), rec_(rec) {}

  BodyRec operator*() const { return rec_; }
  void operator++() { rec_ = rec_.Next(); }
  bool operator==(Sentinel) const { return walk_->StopsAt(rec_); }

 private:
  const Walk* walk_;
  BodyRec rec_;
};

// These start behind `rec`, and go to the end of: the table group; the linked group, whatever comes
// before it; the one of the two that ends first; the body.
Walk RestOfGroup(BodyRec rec);
Walk ToLinkedEnd(BodyRec rec);
Walk RestOfInstance(BodyRec rec);
Walk RestOfBody(BodyRec rec);

// Like RestOfGroup, but the start of another table group ends it too.
Walk RestOfRow(BodyRec rec);

// The column records, and the records of the same keyword, that directly follow `rec`.
Walk ColumnsOf(BodyRec rec);
Walk RunBehind(BodyRec rec);

// The nearest record of that keyword before `rec`, unless a table group ends between the two.
std::optional<BodyRec> FindBackInGroup(BodyRec rec, int kw);

}  // namespace kvw1z
