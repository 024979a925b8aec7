/*
 * Moves rows by way of tagged buckets. The rules of kCollecting cut the records of a row into a
 * bucket and build its tag, and those of kPlacing later look the tag up when a referring record
 * comes by. Bucket 7 has two kinds of taker, a 13341 or a 13608, told apart by kTagFor13608 in the
 * tag; bucket7Placed and pendingTag7 carry the outcome from one record to the next.
 */
#include "keywords/records/t1/moved_rows.h"

#include <utility>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/store/queries.h"

namespace kvw1z {
namespace {

constexpr int kBucketOf12860 = 7;
constexpr int kBucketOf13233 = 8;
constexpr int kBucketOf14284 = 50;
constexpr int kBucketOf12192 = 51;

constexpr int kCodeOf12192 = 7;      // the 14284 to which that bucket belongs
constexpr int kTagFor13608 = 10000;  // is added to the tag of a row that belongs behind a 13608
constexpr int kPersonMark = 9801;    // no keyword: it stands where the person is to go

// A tag is only ever compared, so it may wrap around.
int TagSum(int a, int b) {
  // Signed overflow would be undefined, while unsigned addition wraps.
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

Action StartRow(int bucketNo) {
  return [=](KwRdr& reader) { reader.Buckets().Create(bucketNo); };
}

Action TagWithValue(int bucketNo) {
  return [=](KwRdr& reader) { reader.Buckets().Get(bucketNo).tag = reader.Current().Value(); };
}

void RaiseTag7(KwRdr& reader, int by) {
  // Both sources add to the tag, so their order does not matter: a 12861 of 3 and a 13342 of 4
  // together add 10003.
  int& tag = reader.Buckets().Get(kBucketOf12860).tag;
  tag = TagSum(tag, by);
}

void StartRowOf12192(KwRdr& reader) {
  KwRdrBucketTbl& buckets = reader.Buckets();
  // The check keeps a second 12192 or 12196 from starting another row of code 7.
  if (!buckets.Exists(kBucketOf12192, kCodeOf12192) &&
      !buckets.Exists(kBucketOf14284, kCodeOf12192))
    buckets.Create(kBucketOf12192).tag = kCodeOf12192;
}

// clang-format off
const RuleTable<KwRdrT1> kCollecting = {
    {12860, {}, StartRow(kBucketOf12860)},
    {12861, {}, [](KwRdr& reader) { RaiseTag7(reader, reader.Current().Value()); }},
    {13342, {.value = 4}, [](KwRdr& reader) { RaiseTag7(reader, kTagFor13608); }},
    {{12860, 12861, 12862, 12864, 12865, 12866, 12867, 12868, 12869, 12871, 12873, 12888, 12890,
      12891, 12892, 13342, 13651}, {}, CutToBucket(kBucketOf12860)},

    {13233, {}, StartRow(kBucketOf13233)},
    {13241, {}, Do({TagWithValue(kBucketOf13233), Delete()})},
    {{12422, 13233, 13236, 13237, 13240, 13242, 13243}, {}, CutToBucket(kBucketOf13233)},

    {12932, {}, Do({StartRow(kBucketOf14284), TagWithValue(kBucketOf14284), Renumber(14284)})},
    {{12932, 12933, 12936, 12938, 12939, 13442, 13810, 13811, 14182}, {},
     CutToBucket(kBucketOf14284)},
    {{12192, 12196}, {}, Do({StartRowOf12192, CutToBucket(kBucketOf12192)})},

    {13715, {}, CutToBucket(12)},
};
// clang-format on

void PlaceRowOf13341(KwRdrT1& reader) {
  const int tag = reader.Current().Value();
  // A 13341 of value 3 first asks for tag 3. If only 10003 exists, the row belongs behind a 13608,
  // and the tag waits in pendingTag7 until one comes.
  if (reader.Buckets().PlaceAtByTag(kBucketOf12860, tag, reader.Current()))
    reader.bucket7Placed = false;
  else if (reader.Buckets().Exists(kBucketOf12860, TagSum(tag, kTagFor13608)))
    reader.pendingTag7 = TagSum(tag, kTagFor13608);
}

void PlaceRowsOf13250(KwRdr& reader) {
  // Unlike the other references, this one takes all rows of its number, not just one.
  reader.Buckets().PlaceAllByTag(kBucketOf13233, reader.Current().Value(), reader.Current());
}

// Without a row, the record is itself the head of one.
void PlaceRowOf12789(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const int code = rec.Value();
  // Code 7 may be in either bucket. The second is tried only if the first has no such row, so one
  // record never places two.
  const bool placed =
      reader.Buckets().PlaceAtByTag(kBucketOf14284, code, rec) ||
      (code == kCodeOf12192 && reader.Buckets().PlaceAtByTag(kBucketOf12192, code, rec));
  if (!placed) rec.Renumber(14284);
}

std::string MemberName() {
  constexpr size_t kMaxName = 41;
  std::string name(GetKwText(kw::FirstName));
  // The limit covers both names and the space, so a long first name can push out the last name.
  return name.append(" ").append(GetKwText(kw::LastName)).substr(0, kMaxName);
}

// A person without a name is the member.
void PlacePerson(KwRdr& reader) {
  BodyRec name = reader.Current();
  if (!reader.Buckets().PlaceAtByTag(kPersonNameBucket, 0, name)) {
    // The new name record becomes the place, so that the instance opens behind the name and not
    // behind the mark.
    name.InsertBehind({{13635, MemberName()}});
    name = name.Next();
  }
  reader.Buckets().PlaceAtByTag(kPersonBucket, 0, name.InsertBehind({{kCtlLinkedStart, ""}}));
}

// The referring record is deleted first, yet the actions after it still read its value and use it
// as the place.
const RuleTable<KwRdrT1> kPlacing = {
    {{12789, 13250, 13341, kPersonMark}, {}, Delete()},
    {12789, {}, PlaceRowOf12789},
    {13250, {}, PlaceRowsOf13250},
    {13341, {}, PlaceRowOf13341},
    {kPersonMark, {}, PlacePerson},
};

// The row that a 13341 further on refers to, else one without a number, else that of an earlier
// 13341.
bool PlaceRowFor13608(KwRdrT1& reader, BodyRec place) {
  const auto placeByTag = [&](int tag) {
    return reader.Buckets().PlaceAtByTag(kBucketOf12860, tag, place);
  };
  // A later 13341 of value 3 makes this look for tag 10003, so the row is taken before that 13341
  // is reached.
  for (BodyRec rec : RestOfGroup(reader.Current()))
    if (rec.Kw() == 13341 && placeByTag(TagSum(rec.Value(), kTagFor13608))) return true;
  // The bare constant is the tag of a row with number 0. The exchange clears pendingTag7 even if
  // nothing is placed, so a waiting tag is tried once.
  return placeByTag(kTagFor13608) ||
         (reader.pendingTag7 != 0 && placeByTag(std::exchange(reader.pendingTag7, 0)));
}

}  // namespace

void CollectMovedRows(KwRdrT1& reader) { kCollecting.Apply(reader); }

void PlaceMovedRows(KwRdrT1& reader) { kPlacing.Apply(reader); }

void PlaceRowBehind13608(KwRdrT1& reader) {
  const BodyRec owner = reader.Current();
  // The old text must be copied before Rewrite replaces it.
  const Rec text = {13599, owner.Text()};
  const bool isKind56 = reader.groupValue == 6 && Between(1996, 1997).Contains(reader.taxYear);
  owner.Rewrite(13608, isKind56 ? "56" : "54");
  // Next() has to be the start of the instance, since the 13599 and the row go behind it.
  if (owner.Next().Kw() != kCtlLinkedStart) owner.InsertBehind({{kCtlLinkedStart, ""}});
  // The flag makes OpenInstanceOf13572 and MoveCompanionTo13599 leave the row's records alone.
  if (PlaceRowFor13608(reader, owner.Next().InsertBehind({text}))) reader.bucket7Placed = true;
}

void PlaceUnclaimedRows(KwRdrT1& reader) {
  KwRdrBucketTbl& buckets = reader.Buckets();
  // One of the two buckets is enough, as PlacePerson supplies a missing name. The mark is no
  // current keyword, so it reaches PlacePerson through kPlacing.
  if (buckets.Exists(kPersonNameBucket, 0) || buckets.Exists(kPersonBucket, 0))
    reader.Current().InsertBefore({{kPersonMark, ""}});
  buckets.PlaceAllByTag(kBucketOf12860, 0, reader.Current());
  buckets.PlaceAllByTag(kBucketOf13233, 0, reader.Current());
}

}  // namespace kvw1z
