#include "keywords/records/reader/kw_rdr.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "keywords/dictionary/dictionary.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxCodes = 29;
constexpr size_t kMaxCodesHandedOn = 19;

bool IsCurrent(int kwNo) { return IsCurrentKw(FindKeywordIndex(kwNo)); }

}  // namespace

KwRdr::KwRdr(const KwRdrInput& input, KwRdrBucketTbl::HeaderMaker bucketHeader)
    : recVersion(input.recVersion),
      programVersion(input.programVersion),
      taxYear(input.taxYear),
      body_(input.body, input.capacity),
      cursor_(body_.First()),
      buckets_(bucketHeader) {}

void KwRdr::SetCodeList(std::span<const int> codes) {
  codes_.clear();
  for (int code : codes) AddCode(code);
}

std::vector<int> KwRdr::GetCodeList() const {
  return {codes_.begin(), codes_.begin() + std::min(codes_.size(), kMaxCodesHandedOn)};
}

void KwRdr::AddCode(int code) {
  if (code > 0 && codes_.size() < kMaxCodes) codes_.push_back(code);
}

bool KwRdr::HoldsCode(int code) const { return std::ranges::count(codes_, code) != 0; }

// Moving a record is undone by itself: to copy the table for each one would be costly.
void KwRdr::MoveRecToBucket(int bucketNo, Merge merge) {
  KwRdrAddition move = buckets_.AddRecUndoably(bucketNo, cursor_.Copy(), merge);
  recFlags_ = {.movedTo = move.ref};
  if (edit_) edit_->moves.push_back(std::move(move));
}

template <typename Rules>
bool KwRdr::Edit(const Rules& rules) {
  edit_ = {recFlags_, groupFlags_, {}};
  body_.BeginEdit();
  buckets_.Checkpoint();
  rules();
  if (buckets_.MetRefusal()) body_.AbandonEdit();
  const bool kept = body_.EndEdit();
  kept ? buckets_.Release() : Undo(*edit_);
  edit_.reset();
  return kept;
}

void KwRdr::Undo(const Before& before) {
  recFlags_ = before.recFlags;
  groupFlags_ = before.groupFlags;
  buckets_.Rollback();
  for (const KwRdrAddition& move : std::views::reverse(before.moves)) buckets_.TakeBack(move);
  // The body is as it was before the edit, and no rule moves the cursor.
  NoteUnconverted(cursor_.Kw());
}

void KwRdr::NoteUnconverted(int kw) {
  if (std::ranges::find(unconverted_, kw) == unconverted_.end()) unconverted_.push_back(kw);
}

void KwRdr::OpenGroup() {
  groupId = cursor_.Value();
  groupFirstKw = cursor_.Next().Kw();
  Edit([this] { BeginGroup(); });
}

void KwRdr::PreScan() {
  for (cursor_ = body_.First(); !cursor_.AtEnd(); cursor_ = cursor_.Next())
    cursor_.IsColumn() ? PreScanColumn() : PreScanKeyword();
  cursor_ = body_.First();
  recFlags_ = {};
  groupFlags_ = {};
  groupId = groupFirstKw = linkFirstKw = 0;
}

void KwRdr::PreScanColumn() {
  if (!recFlags_.movedTo) return;
  buckets_.AddRecBehind(*recFlags_.movedTo, cursor_.Copy());
  cursor_.Delete();
}

void KwRdr::PreScanKeyword() {
  const int kw = cursor_.Kw();
  if (kw == kCtlGroupStart) OpenGroup();
  if (kw == kCtlLinkedStart) linkFirstKw = cursor_.Next().Kw();
  if (kw == kCtlLinkedEnd) linkFirstKw = 0;
  recFlags_ = {};
  Edit([this, kw] { IsCurrent(kw) ? PreScanRec() : PreScanOtherRec(); });
}

std::optional<KwRecord> KwRdr::NextRec() {
  while (HasMore()) {
    const bool handOut = FilterRec();
    const KwRecord record = cursor_.View();
    cursor_ = cursor_.Next();
    if (!handOut) continue;
    if (!IsControlNumber(record.kwNo)) lastKw_ = record.kwNo;
    return record;
  }
  return std::nullopt;
}

// The buckets follow the body, once, and pass the rules like the rest.
bool KwRdr::HasMore() {
  if (cursor_.AtEnd() && !flushed_) Flush();
  return !cursor_.AtEnd();
}

// What went into the buckets, and what was deleted, no longer takes room in the body: a save
// stores the records only once, and deleted ones not at all. Without buckets nothing follows the
// body, and no edit asks for room.
void KwRdr::Flush() {
  flushed_ = true;
  if (buckets_.Empty()) return;
  body_.Reclaim(body_.DeletedBytes() + movedBytes_);
  unplaced_ = buckets_.FlushAll(cursor_);
}

bool KwRdr::FilterRec() {
  const int kw = cursor_.Kw();
  if (IsColumnNumber(kw)) return FilterColumn();
  if (kw == kCtlLinkedStart) return FilterLinkedStart();
  recFlags_ = {};
  if (kw == kCtlGroupStart) return FilterGroupStart();
  if (kw == kCtlGroupEnd) return FilterGroupEnd();
  if (kw == kCtlLinkedEnd) ruleCounter = linkFirstKw = 0;
  return IsControlNumber(kw) || FilterKeyword();
}

bool KwRdr::FilterKeyword() {
  if (groupFlags_.dropped) return false;
  Edit([this] { IsCurrent(cursor_.Kw()) ? ConvertRec() : ConvertOtherRec(); });
  if (recFlags_.movedTo && cursor_.Kw() != kCtlDeleted) movedBytes_ += cursor_.Size();
  return !recFlags_.dropped && !recFlags_.movedTo;
}

bool KwRdr::FilterColumn() {
  if (groupFlags_.dropped || recFlags_.columnsDropped) return false;
  if (!recFlags_.movedTo) return !IsObsoleteT1Column();
  buckets_.AddRecBehind(*recFlags_.movedTo, cursor_.Copy());
  movedBytes_ += cursor_.Size();
  return false;
}

bool KwRdr::FilterLinkedStart() {
  if (groupFlags_.dropped) return false;
  if (recFlags_.movedTo) {
    buckets_.AddRec(recFlags_.movedTo->number, cursor_.Copy());
    movedBytes_ += cursor_.Size();
    return false;
  }
  linkFirstKw = cursor_.Next().Kw();
  return true;
}

bool KwRdr::FilterGroupStart() {
  groupFlags_ = {};
  ruleCounter = 0;
  groupFirstValue = cursor_.Next().Value();
  OpenGroup();
  return !groupFlags_.startDropped && !groupFlags_.dropped;
}

bool KwRdr::FilterGroupEnd() {
  bool inserted = false;
  if (!groupFlags_.ended && Edit([&] { inserted = EndGroup(); }) && inserted) {
    groupFlags_.ended = true;
    return FilterRec();
  }
  const bool handOut = !groupFlags_.endDropped && !groupFlags_.dropped;
  groupFlags_ = {};
  groupId = 0;
  if (handOut) groupFirstKw = 0;
  return handOut;
}

// Old programs wrote a zero with a '^' into column 1, which counts only in Quebec.
bool KwRdr::IsObsoleteT1Column() const {
  const bool isOld =
      (taxYear == 2001 && recVersion <= 1530) || (taxYear == 2002 && recVersion <= 1611);
  return g_ReturnType == RT_T1 && isOld && option != 1 && cursor_.Kw() == kColumn1 &&
         cursor_.Text().find('^') != std::string::npos && cursor_.Amount() == 0;
}

}  // namespace kvw1z
