/*
 * Sends each record of a corporation return through tables of rules, and hands it on to the
 * keyword rules or the schedule rows when no rule here applies. The pre-scan cuts details into
 * buckets and notes what it has met, and the conversion places these buckets under their owners,
 * so it depends on a finished pre-scan. Flags and values in the reader link rules that see
 * different records, and some of them make a rule work just once.
 */
#include "keywords/records/t2/kw_rdr_t2.h"

#include <algorithm>
#include <utility>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/t2/rules.h"

namespace kvw1z {
namespace {

// Bucket 2 is that of the schedule rows.
constexpr int kNamedBucket = 1;
constexpr int kBucketOf20650 = 3;
constexpr int kBucketOf26994 = 4;
constexpr int kBucketOf28385 = 5;

const Rec kLinkedStart = {kCtlLinkedStart, ""};

Recs MakeT2BucketHeader(int number) {
  return number == kBucketOf28385 ? Recs{kLinkedStart} : Recs();
}

void AddJurisdiction(KwRdr& reader) { reader.AddCode(reader.Current().Value()); }

void LinkBucketTo28385(KwRdr& reader) {
  if (!reader.Buckets().Exists(kBucketOf28385, 0)) return;
  const BodyRec rec = reader.Current();
  // The end mark goes in first and the bucket in front of it. As the bucket starts with its own
  // start mark, the details end up between the two.
  rec.InsertBehind({{kCtlLinkedEnd, ""}});
  reader.Buckets().PlaceNumbered(kBucketOf28385, rec.Next());
}

int CodeOf26994Row(const KwRdr& reader) {
  // A 27161 in the row outweighs the codes held by the reader. Among those, the first that is 14
  // or 15 counts, and with neither the code is 0.
  if (RestOfRow(reader.Current()).Find(27161)) return 13;
  const std::vector<int>& codes = reader.HeldCodes();
  const auto found = std::ranges::find_if(codes, [](int code) { return IsOneOf(code, {14, 15}); });
  return found == codes.end() ? 0 : *found;
}

constexpr Guard kChangedFor2009 = {.years = From(2009), .changedIn = 2133};

}  // namespace

KwRdrT2::KwRdrT2(const KwRdrInput& input) : KwRdr(input, MakeT2BucketHeader) {}

void KwRdrT2::PreScanRec() {
  // The table is built once and serves all readers, so its rules get the reader as an argument and
  // must not hold one.
  static const RuleTable<KwRdrT2> kRules = {
      {kw::Jurisdiction, {}, AddJurisdiction},
      {20650,
       {.changedIn = 1512, .companion = {1, 2}},
       CutToBucket(kBucketOf20650, Merge::kByKeyword)},
      {22880, {.groupValue = 10}, &KwRdrT2::OpenNamedBucket},
      {{22890, 22893, 22894, 22895, 22902, 22905}, {.groupValue = 10}, &KwRdrT2::CutToNamedBucket},
      {{27000, 27001}, {}, &KwRdrT2::Collect26994Detail},
      {{28383, 28384}, {.changedIn = 2521}, CutToBucket(kBucketOf28385)},
  };
  if (!kRules.Apply(*this)) scheduleRows_.PreScanRec();
}

void KwRdrT2::PreScanOtherRec() {
  static const RuleTable<KwRdrT2> kRules = {
      {20864, kChangedFor2009, Renumber(20854)},
      {20867, kChangedFor2009, Renumber(20863)},
      {26994, {}, [](KwRdrT2& reader) { reader.state26994_ = State26994::kMet; }},
  };
  if (!kRules.Apply(*this)) scheduleRows_.PreScanOtherRec();
}

void KwRdrT2::BeginGroup() {
  // A group that begins with another keyword leaves the earlier value in place.
  if (IsOneOf(groupFirstKw, {22781, 25100, 27326, 27327, 27580}))
    groupValue = Current().Next().Value();
}

bool KwRdrT2::EndGroup() {
  // Without this, a 26740 would also decide about records in the groups behind its own.
  value26740_ = 0;
  return scheduleRows_.EndGroup();
}

void KwRdrT2::ConvertRec() {
  static const RuleTable<KwRdrT2> kRules = {
      {240, {.years = From(2002), .changedIn = 1622}, &KwRdrT2::Derive241},
      {24009, {.years = From(2006), .changedIn = 2021}, &KwRdrT2::Group24009Run},
      {26140, kChangedFor2009, [](KwRdrT2& reader) { reader.kw26140Seen_ = true; }},
      {26148, kChangedFor2009, &KwRdrT2::Move26148Behind26140},
      {{26748, 26749, 26756}, {}, &KwRdrT2::DeleteByOld26740},
      {28385, {.changedIn = 2521}, LinkBucketTo28385},
  };
  // The order matters: a record that one stage has taken is not offered to the next.
  if (!kRules.Apply(*this) && !ConvertCurrentT2Keyword(*this)) scheduleRows_.ConvertRec();
}

void KwRdrT2::ConvertOtherRec() {
  // 26740 has two rules, as its value must be noted for DeleteByOld26740 besides the new number.
  static const RuleTable<KwRdrT2> kRules = {
      {26090, {}, &KwRdrT2::PlaceNamedBucket},
      {26740, {}, [](KwRdrT2& reader) { reader.value26740_ = reader.Current().Value(); }},
      {26740, {}, Renumber(27326)},
      {26994, {}, &KwRdrT2::Rebuild26994Row},
  };
  if (!kRules.Apply(*this) && !ConvertFormerT2Keyword(*this)) scheduleRows_.ConvertOtherRec();
}

// The details that follow a name in 22880 go to each 26090 that has this name as its companion.
void KwRdrT2::OpenNamedBucket() {
  Buckets().Create(kNamedBucket, /*keep=*/true).name = Current().Text();
  nameBucketOpen_ = true;
  Current().Delete();
}

void KwRdrT2::CutToNamedBucket() {
  // Details in front of the first 22880 have no name to go to and stay where they are.
  if (nameBucketOpen_) CutToBucket(kNamedBucket)(*this);
}

void KwRdrT2::PlaceNamedBucket() {
  const BodyRec rec = Current();
  const std::string name = rec.Companion();
  rec.Renumber(26091);
  // The start mark is added just when there is a bucket to fill the instance.
  if (!name.empty() && Buckets().ExistsByName(name))
    Buckets().PlaceAtByName(name, rec.InsertBehind({kLinkedStart}));
}

void KwRdrT2::Collect26994Detail() {
  // Details count only behind a 26994. Those met earlier stay in place and do not change the
  // state.
  if (state26994_ == State26994::kNotMet) return;
  CutToBucket(kBucketOf26994)(*this);
  state26994_ = State26994::kDetailsCollected;
}

void KwRdrT2::Rebuild26994Row() {
  const BodyRec rec = Current();
  rec.Rewrite(27327, std::to_string(CodeOf26994Row(*this)));
  // A 26994 that was met without details gets its new code but no instance.
  if (state26994_ == State26994::kDetailsCollected)
    Buckets().PlaceNumbered(kBucketOf26994, rec.InsertBehind({{27320, "4"}, kLinkedStart}));
}

// Only the first 240 counts.
void KwRdrT2::Derive241() {
  if (std::exchange(kw240Done_, true)) return;
  const BodyRec rec = Current();
  const int value = rec.Value();
  // Values 1 to 3 and 5 to 7 keep the 240 behind the new 241, while for 4 the 240 itself becomes
  // the 241.
  if (Between(1, 3).Contains(value)) rec.InsertBefore({{241, "1"}});
  if (value == 4) rec.Rewrite(241, "3");
  if (Between(5, 7).Contains(value)) rec.InsertBefore({{241, "2"}});
}

// The first run of 24009 becomes the 27740 of a row under a new 24009.
void KwRdrT2::Group24009Run() {
  // The flag also keeps the new 24009, which heads the row, from being grouped in turn.
  if (std::exchange(kw24009Done_, true)) return;
  const Walk run = Walk::While(Current(), 24009);
  Recs row = {{24009, "1"}};
  for (BodyRec rec : run) row.push_back({27740, rec.Text()});
  Current().ReplaceUpTo(run.Stop(), TableGroup("217", row));
}

// Only its companion goes along, and not with every code.
void KwRdrT2::Move26148Behind26140() {
  // Once the 26140 has passed, a 26148 is in its right place. This holds for the one inserted
  // below as well, which is therefore not moved twice.
  if (kw26140Seen_) return;
  const BodyRec rec = Current();
  const std::optional<BodyRec> owner = RestOfBody(rec).Find(26140);
  // With companion 4 the owner gets a 26148 of "4". For the listed codes nothing is inserted, and
  // the old record still goes.
  if (owner && !IsOneOf(rec.CompanionCode(), {1, 2, 5, Between(8, 11)}))
    owner->InsertBehind({{26148, rec.Companion()}});
  rec.Delete();
}

void KwRdrT2::DeleteByOld26740() {
  // The value -2 removes the record in any year, and 2 does so from 2003 on.
  if (value26740_ == -2 || (value26740_ == 2 && taxYear >= 2003)) Current().Delete();
}

}  // namespace kvw1z
