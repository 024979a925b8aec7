/*
 * Supplies the T1 reader with its bucket headers and with the steps around conversion. PreScanRec
 * applies kFacts, whose actions leave flags and amounts in carried, and PreScanOtherRec cuts
 * movable rows into buckets. BeginGroup sets the groupValue that later rules test, and EndGroup
 * places leftover rows in the group of persons.
 */
#include "keywords/records/t1/kw_rdr_t1.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/t1/carried_amounts.h"
#include "keywords/records/t1/moved_rows.h"
#include "keywords/records/t1/t1_actions.h"
#include "keywords/store/queries.h"

namespace kvw1z {
namespace {

constexpr int kGroupOfPersons = 35;

// clang-format off
constexpr Codes kHeadsWithGroupValue = {12002, 12309, 12461, 12968, 12975, 12981, 12987, 12993,
                                        12999, 13005, 13011, 13023, 13029, 13404, 14396, 14590};
// clang-format on

void RememberValue(KwRdr& reader) { reader.groupValue = reader.Current().Value(); }
void Note14592(KwRdrT1& reader) { reader.carried.seen14592 = true; }
void NoteCode8Of14143(KwRdrT1& reader) { reader.carried.code8Seen14143 = true; }

// The companion of a 14453 must lie in these years, both ends included, for its amount to be
// taken.
constexpr Interval kYearsOf14453 = Between(2000, 2003);
constexpr Interval kYearsOf14567 = Between(1998, 2000);

// clang-format off
const RuleTable<KwRdrT1> kFacts = {
    {kw::Province, {}, RememberProvince},

    {14396, {.years = From(2004), .record = UpTo(1820)}, RememberValue},
    {14453, {.years = From(2004), .record = UpTo(1820), .companion = {kYearsOf14453},
             .groupValue = 5}, CollectAmount14453},
    {14453, {.years = From(2004), .record = UpTo(1820), .companion = {kYearsOf14453},
             .groupValue = 2}, AddToSum14453},
    {14592, {.years = From(2004), .record = UpTo(1820)}, Note14592},

    {13995, {.years = From(2008), .record = UpTo(2133)}, RememberValue},
    {14567, {.years = From(2008), .record = UpTo(2133), .companion = {kYearsOf14567},
             .groupValue = 6}, CollectAmount14567},
    {14143, {.years = From(2008), .record = UpTo(2133), .value = 8}, NoteCode8Of14143},
};
// clang-format on

// These buckets hold a row of a table, which their header opens.
Recs MakeT1BucketHeader(int number) {
  struct Header {
    int first;
    int last;
    const char* groupId;
    int headKw;
    int firstCode;  // the later buckets of the range take the following codes
  };
  static constexpr Header kHeaders[] = {
      {1, 2, "107", 13404, 1},   {11, 11, "107", 13404, 5}, {14, 14, "46", 13995, 1},
      {15, 15, "46", 13995, 6},  {16, 16, "46", 13995, 4},  {17, 17, "46", 13995, 3},
      {18, 18, "42", 12033, 6},  {19, 36, "132", 14139, 1}, {37, 42, "134", 14146, 1},
      {43, 49, "133", 14143, 1}, {52, 52, "133", 14143, 8}, {53, 53, "187", 14590, 15},
      {54, 54, "187", 14590, 1}, {55, 55, "187", 14590, 6},
  };
  // The ranges do not overlap, so at most one matches. Bucket 20 lies in 19 to 36 and gets code 1
  // + 20 - 19 = 2 under 14139. Buckets 15 to 17 need a line each, as their codes 6, 4 and 3 do not
  // ascend.
  for (const auto& [first, last, groupId, headKw, firstCode] : kHeaders)
    if (Between(first, last).Contains(number))
      return {{kCtlGroupStart, groupId}, {headKw, std::to_string(firstCode + number - first)}};
  // Bucket 51 gets a head but opens no table; its 7 equals the tag that StartRowOf12192 sets. A
  // number found nowhere gives an empty header.
  if (number == 3) return {{kCtlGroupStart, "98"}};
  if (number == 51) return {{14284, "7"}};
  return {};
}

}  // namespace

// The header's province counts unless the body has one of its own.
KwRdrT1::KwRdrT1(const KwRdrInput& input) : KwRdr(input, MakeT1BucketHeader) {
  option = KwNumber(kw::Province);
}

// 13995 is not in kHeadsWithGroupValue, so its own rule in kFacts has to set the groupValue that
// the 14567 rule tests.
void KwRdrT1::PreScanRec() { kFacts.Apply(*this); }

void KwRdrT1::PreScanOtherRec() { CollectMovedRows(*this); }

void KwRdrT1::BeginGroup() {
  const BodyRec head = Current().Next();
  // A group headed by 12070 keeps the groupValue of the group before it. Another head replaces it,
  // with 0 if unlisted, so no old value reaches its rules.
  if (head.Kw() != 12070) groupValue = head.Is(kHeadsWithGroupValue) ? head.Value() : 0;
  if (!head.Is({12070, 12309})) return;
  DropGroupStart();
  DropGroupEnd();
}

bool KwRdrT1::EndGroup() {
  if (groupId != kGroupOfPersons) return false;
  PlaceUnclaimedRows(*this);
  return true;
}

}  // namespace kvw1z
