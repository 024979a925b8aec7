/*
 * Edits a body of numbered records held as one byte string, within a capacity and with undo for a
 * whole edit. The changes made through BodyRec all end in ReplaceBytes, which checks the room and,
 * while an edit is open, logs what it replaces. After one refusal the edit's other changes are
 * refused too, until EndEdit has the log undone.
 */
#include "keywords/records/reader/body.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <utility>

#include "platform/os/bytes.h"
#include "platform/os/numbers.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

// A number that no text follows is no keyword, whatever comes to stand behind it.
std::string WholeRecords(std::string_view bytes) {
  const KwRecordBody records(bytes);
  // The walk stops once no more than the size of a record number is left, and that tail is cut
  // off.
  size_t end = 0;
  while (end + kRecordNumberSize < bytes.size()) end = records.NextOffset(end);
  std::string whole(bytes.substr(0, end));
  if (!whole.empty() && whole.back() != '\0') whole += '\0';
  return whole;
}

std::string RecordBytes(const Recs& recs) {
  std::string bytes;
  for (const Rec& rec : recs) bytes += BuildKwRecord(rec.kw, rec.text);
  return bytes;
}

}  // namespace

KwRdrBody::KwRdrBody(std::string_view bytes, size_t capacity)
    : bytes_(WholeRecords(bytes)), capacity_(capacity) {}

BodyRec KwRdrBody::First() { return {*this, 0}; }
BodyRec KwRdrBody::End() { return {*this, bytes_.size()}; }

// Runs from the latest change to the first, because each offset holds only for the body as that
// change left it. Three bytes replaced by five are logged as the old three and length 5.
void KwRdrBody::Undo() {
  for (const Change& change : std::views::reverse(changes_))
    bytes_.replace(change.offset, change.length, change.replaced);
}

size_t KwRdrBody::DeletedBytes() {
  size_t bytes = 0;
  for (BodyRec rec = First(); !rec.AtEnd(); rec = rec.Next())
    if (rec.Kw() == kCtlDeleted) bytes += rec.Size();
  return bytes;
}

bool KwRdrBody::ReplaceBytes(size_t offset, size_t length, std::string_view bytes) {
  offset = std::min(offset, bytes_.size());
  length = std::min(length, bytes_.size() - offset);
  // A change that does not lengthen the body always fits. With 95 bytes and a capacity of 100, two
  // bytes may become six, giving 99, but not seven.
  const bool fits = bytes.size() <= length || bytes_.size() - length + bytes.size() < capacity_;
  // Outside an edit a refusal does not block the next change.
  if (!fits) unfit_ = editing_;
  if (!fits || unfit_) return false;
  if (editing_) changes_.push_back({offset, bytes_.substr(offset, length), bytes.size()});
  bytes_.replace(offset, length, bytes);
  return true;
}

BodyRec BodyRec::Next() const { return {*body_, KwRecordBody(body_->bytes_).NextOffset(offset_)}; }

int BodyRec::Value() const { return ToInt(View().text); }
double BodyRec::Amount() const { return ToDouble(View().text); }
std::string BodyRec::Companion() const { return std::string(SkipWord(View().text)); }
int BodyRec::CompanionCode() const { return ToInt(SkipWord(View().text)); }

void BodyRec::Renumber(int kw) const {
  if (AtEnd()) return;
  std::string number;
  AppendInt(number, static_cast<int16_t>(kw));
  body_->ReplaceBytes(offset_, kRecordNumberSize, number);
}

void BodyRec::Rewrite(int kw, std::string_view text) const {
  // The text is copied before the bytes change, so it may be a view into this same body.
  if (!AtEnd()) ReplaceUpTo(Next(), {{kw, std::string(text)}});
}

void BodyRec::AppendText(std::string_view text) const {
  // Goes in just before the zero byte that closes the record.
  if (!AtEnd()) body_->ReplaceBytes(Next().offset_ - 1, 0, text);
}

bool BodyRec::TryInsertBefore(const Recs& recs) const {
  return body_->ReplaceBytes(offset_, 0, RecordBytes(recs));
}

BodyRec BodyRec::ReplaceUpTo(BodyRec end, const Recs& recs) const {
  const std::string bytes = RecordBytes(recs);
  // An end that lies before this place replaces nothing, so the records are simply inserted. After
  // a refusal the end of the body is returned, where a walk that goes on from the result stops.
  if (!body_->ReplaceBytes(offset_, std::max(end.offset_, offset_) - offset_, bytes))
    return body_->End();
  return {*body_, offset_ + bytes.size()};
}

}  // namespace kvw1z
