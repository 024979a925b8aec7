// A record body while the conversion rules edit it.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/kvwflat/record_body.h"
#include "sdk/text/intervals.h"

namespace kvw1z {

inline constexpr int kColumn1 = kCtlColumnBase + 1;

// A record outside any body.
struct Rec {
  int kw = 0;
  std::string text;

  bool operator==(const Rec&) const = default;
};
using Recs = std::vector<Rec>;

inline Recs& operator+=(Recs& recs, const Recs& more) {
  recs.insert(recs.end(), more.begin(), more.end());
  return recs;
}
inline Recs operator+(Recs recs, const Recs& more) { return recs += more; }

class BodyRec;

// No change lets the body grow to its capacity: one that would is not made. An edit, the changes
// that one rule makes, is kept whole or not at all: after a change that is not made, the edit makes
// no other, and those that it made are undone.
class KwRdrBody {
 public:
  // A last record that is cut short is closed, so that records can be put behind it.
  KwRdrBody(std::string_view bytes, size_t capacity);
  KwRdrBody(const KwRdrBody&) = delete;
  KwRdrBody& operator=(const KwRdrBody&) = delete;

  BodyRec First();
  BodyRec End();

  void BeginEdit() {
    editing_ = true;
    unfit_ = false;
    changes_.clear();
  }
  // The edit makes no further change, and is undone at its end.
  void AbandonEdit() { unfit_ = editing_; }
  // False when the edit did not fit, or was abandoned, and the body is as it was before it.
  bool EndEdit() {
    if (unfit_) Undo();
    editing_ = false;
    changes_.clear();
    return !std::exchange(unfit_, false);
  }

  // Of the records deleted in place, which no save stores.
  size_t DeletedBytes();
  // The room of records that are not read again goes to what is put behind them.
  void Reclaim(size_t bytes) { capacity_ += bytes; }

 private:
  friend class BodyRec;

  struct Change {
    size_t offset;
    std::string replaced;
    size_t length;  // of what replaced it
  };

  void Undo();
  // False when the change is not made.
  bool ReplaceBytes(size_t offset, size_t length, std::string_view bytes);

  std::string bytes_;
  size_t capacity_;
  bool editing_ = false;
  bool unfit_ = false;           // the edit has met a change that did not fit
  std::vector<Change> changes_;  // of the edit, to undo it
};

// A place in the body, and the record that stands there now. An edit that changes the body's length
// shifts the records behind it: a BodyRec further on is then out of date, so edit from the back, or
// find it again. At the end of the body stands keyword 0 with an empty text, which no edit changes.
class BodyRec {
 public:
  bool AtEnd() const { return offset_ >= body_->bytes_.size(); }
  BodyRec Next() const;
  // The first record of the same body.
  BodyRec Start() const { return body_->First(); }

  int Kw() const { return KwRecordBody(body_->bytes_).NumberAt(offset_); }
  bool Is(const Codes& kws) const { return kws.Contains(Kw()); }
  bool IsColumn() const { return IsColumnNumber(Kw()); }

  // A text reads up to its 254th byte. The view lasts until the next edit.
  KwRecord View() const { return KwRecordBody(body_->bytes_).At(offset_); }
  std::string Text() const { return std::string(View().text); }
  Rec Copy() const { return {Kw(), Text()}; }
  // In bytes, with the number and the end of the text.
  size_t Size() const { return Next().offset_ - offset_; }

  // The number that the text begins with.
  int Value() const;
  double Amount() const;
  // What follows the first word and its blanks, and the number that this begins with.
  std::string Companion() const;
  int CompanionCode() const;

  // These two keep the body's length.
  void Renumber(int kw) const;
  void Delete() const { Renumber(kCtlDeleted); }

  void Rewrite(int kw, std::string_view text) const;
  void SetText(std::string_view text) const { Rewrite(Kw(), text); }
  void AppendText(std::string_view text) const;

  // The new records begin in this place. Each gives the place behind them.
  BodyRec InsertBefore(const Recs& recs) const { return ReplaceUpTo(*this, recs); }
  // False when they do not fit, and nothing is inserted.
  bool TryInsertBefore(const Recs& recs) const;
  BodyRec ReplaceUpTo(BodyRec end, const Recs& recs) const;
  // The new records follow this one.
  BodyRec InsertBehind(const Recs& recs) const { return Next().InsertBefore(recs); }

  auto operator<=>(const BodyRec&) const = default;

 private:
  friend class KwRdrBody;

  BodyRec(KwRdrBody& body, size_t offset) : body_(&body), offset_(offset) {}

  KwRdrBody* body_;
  size_t offset_;
};

}  // namespace kvw1z
