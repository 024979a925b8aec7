/*
 * Keeps records in numbered buckets until they are put into the body at a given place. Each number
 * has one current bucket in numbered_; creating another moves the older one to spilled_, where
 * searches by tag or name still find it. Create, Get, AddRecBehind and the placing methods call
 * Touch first, so that Rollback can restore the table. AddRecUndoably does not, and returns what
 * TakeBack needs instead.
 */
#include "keywords/records/reader/buckets.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr Interval kBucketNumbers = Between(1, 80);
constexpr size_t kMaxSpilled = 400;
constexpr size_t kMaxText = 79;

Rec Cut(Rec rec) {
  rec.text.resize(std::min(rec.text.size(), kMaxText));
  return rec;
}

std::string SumText(const Rec& a, const Rec& b) {
  return FormatFixed(ToDouble(a.text) + ToDouble(b.text), 2);
}

// By keyword the amounts merge whatever follows them. By code the companion numbers must agree as
// well: "10.00 3" merges with "5.00 3" but not with "5.00 4".
bool Merges(const Rec& held, const Rec& rec, Merge merge) {
  if (held.kw != rec.kw) return false;
  return merge == Merge::kByKeyword || ToInt(SkipWord(held.text)) == ToInt(SkipWord(rec.text));
}

// By code, "10.00 3" and "5.00 3 x" give "15.00 3 x", with the new record's companion; by keyword
// only "15.00" is left. The result is cut to 79 characters like any added text.
Rec Merged(const Rec& held, const Rec& rec, Merge merge) {
  std::string text = SumText(held, rec);
  if (merge == Merge::kByCode) text.append(" ").append(SkipWord(rec.text));
  return Cut({rec.kw, std::move(text)});
}

// Gives the index at which the record stands afterwards, and the record that it replaced.
std::pair<size_t, std::optional<Rec>> Add(Recs& recs, Rec rec, Merge merge) {
  for (size_t index = 0; merge != Merge::kNever && index < recs.size(); ++index) {
    if (!Merges(recs[index], rec, merge)) continue;
    // The sum is worked out before the exchange stores it, so the record handed back is the old
    // one.
    return {index, std::exchange(recs[index], Merged(recs[index], rec, merge))};
  }
  recs.push_back(Cut(std::move(rec)));
  return {recs.size() - 1, std::nullopt};
}

// The slot must be null or hold a bucket. When the records do not fit, the bucket stays in its
// slot and false is returned.
bool Place(std::optional<KwRdrBucket>* slot, BodyRec place) {
  if (!slot || !place.TryInsertBefore((*slot)->recs)) return false;
  if (!(*slot)->keep) slot->reset();
  return true;
}

}  // namespace

KwRdrBucket& KwRdrBucketTbl::Create(int number, bool keep) {
  Touch();
  // Spilling swaps the bucket out and leaves this slot empty, which makes Made build a new one.
  if (Slot& slot = numbered_[number]) Spill(slot);
  KwRdrBucket& bucket = Made(number);
  bucket.keep = keep;
  return bucket;
}

KwRdrBucket& KwRdrBucketTbl::Get(int number) {
  Touch();
  return Made(number);
}

KwRdrBucket& KwRdrBucketTbl::Made(int number) {
  // A refused number is only noted here; its bucket is made all the same.
  if (std::ranges::count(refused_, number) != 0) metRefusal_ = true;
  Slot& slot = numbered_[number];
  if (!slot)
    slot = {
        .number = number, .serial = ++made_, .recs = makeHeader_ ? makeHeader_(number) : Recs()};
  return *slot;
}

// Vacant places are reused before the list grows. Once 400 are occupied the bucket stays where it
// is, and Create goes on with it instead of a new one.
void KwRdrBucketTbl::Spill(Slot& slot) {
  const auto vacant = std::ranges::find(spilled_, false, &Slot::has_value);
  if (vacant != spilled_.end())
    vacant->swap(slot);
  else if (spilled_.size() < kMaxSpilled)
    spilled_.emplace_back().swap(slot);
}

// A number outside 1 to 80 adds nothing and yields a bare reference. The last field tells whether
// a saved state exists already, in which case Rollback covers this addition and TakeBack leaves it
// alone.
KwRdrAddition KwRdrBucketTbl::AddRecUndoably(int number, Rec rec, Merge merge) {
  if (!kBucketNumbers.Contains(number)) return {{number, 0}};
  const bool madeBucket = !numbered_[number];
  auto [index, replaced] = Add(Made(number).recs, std::move(rec), merge);
  return {{number, index}, madeBucket, std::move(replaced), saved_ != nullptr};
}

// Additions to one bucket must be taken back latest first: undoing a record appended at index 4
// cuts the bucket to four records, and anything added after it goes too. A merged record gets its
// old text back, and a bucket made for the addition disappears.
void KwRdrBucketTbl::TakeBack(const KwRdrAddition& addition) {
  if (addition.checkpointed || !kBucketNumbers.Contains(addition.ref.number)) return;
  Slot& slot = numbered_[addition.ref.number];
  if (!slot || addition.madeBucket) {
    slot.reset();
    return;
  }
  Recs& recs = slot->recs;
  if (addition.replaced && addition.ref.index < recs.size())
    recs[addition.ref.index] = *addition.replaced;
  else if (!addition.replaced)
    recs.resize(std::min(recs.size(), addition.ref.index));
}

// A column with the same number directly behind the keyword record takes up the amount. Otherwise
// the new column goes right behind that record, ahead of the columns already there.
void KwRdrBucketTbl::AddRecBehind(KwRdrBucketRef keywordRec, Rec column) {
  if (!kBucketNumbers.Contains(keywordRec.number)) return;
  Touch();
  Recs& recs = Made(keywordRec.number).recs;
  const auto columns = recs.begin() + std::min(keywordRec.index + 1, recs.size());
  for (auto held = columns; held != recs.end() && IsColumnNumber(held->kw); ++held) {
    if (held->kw != column.kw) continue;
    *held = Merged(*held, column, Merge::kByKeyword);
    return;
  }
  recs.insert(columns, Cut(std::move(column)));
}

// The current bucket comes first, so searches prefer it to spilled ones.
std::vector<KwRdrBucketTbl::Slot*> KwRdrBucketTbl::SlotsOf(int number) {
  std::vector<Slot*> slots;
  if (Slot& slot = numbered_[number]) slots.push_back(&slot);
  for (Slot& slot : spilled_)
    if (slot && slot->number == number) slots.push_back(&slot);
  return slots;
}

KwRdrBucketTbl::Slot* KwRdrBucketTbl::Find(int number, int tag) {
  for (Slot* slot : SlotsOf(number))
    if ((*slot)->tag == tag) return slot;
  return nullptr;
}

// Names are looked for only among buckets of number 1.
KwRdrBucketTbl::Slot* KwRdrBucketTbl::FindByName(std::string_view name) {
  for (Slot* slot : SlotsOf(1))
    if (EqualsIgnoringCase((*slot)->name, name)) return slot;
  return nullptr;
}

bool KwRdrBucketTbl::Exists(int number, int tag) { return Find(number, tag) != nullptr; }
bool KwRdrBucketTbl::ExistsByName(std::string_view name) { return FindByName(name) != nullptr; }

bool KwRdrBucketTbl::PlaceAtByTag(int number, int tag, BodyRec place) {
  Touch();
  return Place(Find(number, tag), place);
}

bool KwRdrBucketTbl::PlaceAtByName(std::string_view name, BodyRec place) {
  Touch();
  return Place(FindByName(name), place);
}

void KwRdrBucketTbl::PlaceNumbered(int number, BodyRec place) {
  Touch();
  // The slot is emptied in any case, but a bucket marked keep is not inserted. Spilled buckets of
  // the number are left alone.
  const Slot bucket = std::exchange(numbered_[number], std::nullopt);
  if (bucket && !bucket->keep) place.InsertBefore(bucket->recs);
}

// Every insertion lands at the same place and pushes earlier ones back, so the current bucket,
// placed first, ends up behind the spilled ones.
void KwRdrBucketTbl::PlaceAllByTag(int number, int tag, BodyRec place) {
  Touch();
  for (Slot* slot : SlotsOf(number))
    if ((*slot)->tag == tag) Place(slot, place);
}

// A spilled bucket holds records as much as the numbered one does: a row that the next row of its
// kind displaced is still a row.
std::vector<int> KwRdrBucketTbl::FlushAll(BodyRec place) {
  Touch();
  std::vector<int> unplaced;
  for (auto& [number, numbered] : numbered_) {
    // The number is already a key here, so the lookup in SlotsOf adds nothing to the map being
    // walked.
    std::vector<Slot*> slots = SlotsOf(number);
    // Newest first, because each insertion goes in front of the last: serials 7, 5, 3 placed in
    // turn stand as 3, 5, 7.
    std::ranges::sort(slots, std::greater(), [](const Slot* slot) { return (*slot)->serial; });
    bool placed = true;
    for (Slot* slot : slots)
      if (!(*slot)->keep) placed = Place(slot, place) && placed;
    if (!placed) unplaced.push_back(number);
    numbered.reset();
  }
  return unplaced;
}

}  // namespace kvw1z
