/*
 * Reshapes the rows of old records in two passes. In the pre-scan, each 23350 begins a row and
 * decides whether it is collected in a bucket, kept or deleted, and the records that follow share
 * its fate. The conversion then rewrites the kept head, and at the end of group 45 the bucket is
 * placed, after which its records are converted by rules of their own. Any row can set flagged_,
 * so the pre-scan must be over before a head is converted.
 */
#include "keywords/records/t2/schedule_rows.h"

#include <utility>

#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/rule_table.h"

namespace kvw1z {
namespace {

constexpr int kRowBucket = 2;
constexpr int kOldGroupId = 45;
constexpr int kHeadKw = 23312;
constexpr int kNumberKw = 25300;

constexpr Codes kRowKeywords = {22345, 23360, 23370, 23380, 23385, 23386, 23400, 23410,    23420,
                                23440, 23460, 23480, 23501, 23673, 23685, 23686, kNumberKw};

// 23440, 23685 and 23686 are collected with their row but have no entry here, so these rules leave
// them alone.
const RuleTable<KwRdr> kPlacedRules = {
    {{22345, 23360, 23385, 23386, 23400, 23410, 23480, 23500, 23501, 23673}, {}, Delete()},
    {23370, {}, Renumber(23300)},
    {23380, {}, Renumber(23301)},
    {23420, {}, Renumber(23302)},
    {23460, {}, Renumber(23304)},
    {23720, {}, Renumber(23307)},
    {kNumberKw, {}, InsertBehind({{kCtlLinkedStart, ""}})},
};

}  // namespace

bool ScheduleRows::IsOldRecord() const { return Guard{.changedIn = 1017}.Holds(reader_); }

void ScheduleRows::PreScanRec() {
  if (!IsOldRecord()) return;
  const BodyRec rec = reader_.Current();
  if (rec.Kw() == 23365) rec.Delete();
  if (rec.Is(kRowKeywords)) SortOutRec();
}

void ScheduleRows::PreScanOtherRec() {
  if (!IsOldRecord()) return;
  const BodyRec rec = reader_.Current();
  if (rec.Is({23500, 23720}) && rec.Value() == 1) flagged_ = true;
  if (rec.Kw() == 23720) SortOutRec();
  if (rec.Kw() == 23350) BeginOldRow();
}

void ScheduleRows::BeginOldRow() {
  const BodyRec rec = reader_.Current();
  // The 23365 has to be read from here, since PreScanRec deletes it when the scan reaches it.
  if (rec.Next().Kw() == 23365 && rec.Next().Value() == 1) {
    state_ = State::kCollect;
    reader_.Buckets().Create(kRowBucket);
  } else {
    // The exchange gives the former flag, so the first row that is not collected is kept and later
    // ones are deleted.
    state_ = std::exchange(rowKept_, true) ? State::kDelete : State::kKeep;
  }
  rec.Rewrite(kHeadKw, state_ == State::kCollect ? "3" : "2");
  SortOutRec();
}

void ScheduleRows::SortOutRec() {
  if (state_ == State::kCollect) reader_.MoveRecToBucket(kRowBucket);
  if (state_ != State::kKeep) reader_.Current().Delete();
}

void ScheduleRows::ConvertRec() {
  if (!IsOldRecord()) return;
  if (state_ == State::kPlaced)
    ConvertPlacedRec();
  else if (reader_.Current().Kw() == kHeadKw)
    ConvertHead();
}

void ScheduleRows::ConvertHead() {
  reader_.Current().SetText(flagged_ ? "1" : "2");
  headConverted_ = true;
}

// A row that has a number of its own needs no new one.
void ScheduleRows::ConvertPlacedRec() {
  const BodyRec rec = reader_.Current();
  if (rec.Kw() != kHeadKw)
    kPlacedRules.Apply(reader_);
  else if (rec.Next().Kw() == kNumberKw)
    rec.Delete();
  else
    rec.Rewrite(kNumberKw, std::to_string(++rowCount_));
}

void ScheduleRows::ConvertOtherRec() {
  const BodyRec rec = reader_.Current();
  if (rec.Kw() == 23720) rec.Renumber(IsOldRecord() ? 23307 : 22345);
}

bool ScheduleRows::EndGroup() {
  // Being placed already rules out a second placing, so this gives true once at most.
  if (reader_.groupId != kOldGroupId || state_ == State::kPlaced || !headConverted_) return false;
  reader_.Buckets().PlaceAllByTag(kRowBucket, 0, reader_.Current());
  state_ = State::kPlaced;
  return true;
}

}  // namespace kvw1z
