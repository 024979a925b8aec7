#include "keywords/records/value_writer.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/rules/gifi.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr int kGifiScheduleKw = 26903;
constexpr int kGifiLineKw = 26904;

bool HasMarks(const KwDataItem& item) { return item.IsMarked() || item.HasAnnotations(); }

// The slot of the instance that this value owns, once the instance has a row. A linking keyword
// inside a linked group only carries the slot of the instance in which it stands.
const KwLinkSlot* InstanceOf(const KwDataItem& item) {
  const KwAttr& attr = AttrOf(item.kwIndex);
  if (!attr.Has(kFlagLinking) || !attr.HasStorage()) return nullptr;
  const KwLinkSlot* slot = KwLinkSlotAt(item.linkSlot);
  return slot && slot->linkedRow != 0 ? slot : nullptr;
}

bool AnyHasText(const std::vector<ValueList>& cells);

// An empty value is not stored, unless the values of its instance need it as their owner.
bool HasText(const KwDataItem& item) {
  if (!item.value.empty()) return true;
  const KwLinkSlot* slot = InstanceOf(item);
  return slot && AnyHasText(ValuesOfGroupInRow(slot->linkedFirstIndex, slot->linkedRow));
}

bool AnyHasText(const std::vector<ValueList>& cells) {
  return std::ranges::any_of(cells,
                             [](ValueList cell) { return std::ranges::any_of(cell, HasText); });
}

bool InSameSubRow(const KwPos& a, const KwPos& b) { return a.row == b.row && a.subRow == b.subRow; }

QueryPlace QueryPlaceOf(const KwDataItem& item, ValueList values) {
  const KwDataItem* next = &item == &values.back() ? nullptr : &item + 1;
  const bool columnFollows = next && next->row == item.row && next->column != 0;
  return item.linkSlot != 0 || columnFollows ? QueryPlace::kInNote : QueryPlace::kOwnAnnotation;
}

ValueText TextOf(const KwDataItem& item) {
  ValueText text{item.value, {}, item.IsMarked(), item.noteNo, item.exclMark, item.questionMark};
  if (!item.value.empty() && GetKeywordDataType(item.kwIndex) != kTypeNone)
    text.companion = item.companion;
  return text;
}

// The mark, the blank before a companion, and the annotations: a note's (its byte, "& ", a number
// of a sign and ten digits at most, and a query mark in it), an exclamation mark's and a query
// mark's.
constexpr size_t kMostBytesAroundTexts = 1 + 1 + 15 + 3 + 3;

// Far enough from the end of a record to be composed without measuring, as nearly every value is.
bool FitsWithRoomToSpare(const ValueText& text) {
  const size_t texts = text.value.size() + text.companion.value_or("").size();
  return texts + kMostBytesAroundTexts <= kMaxRecordText;
}

// A reader drops the end of an over-long record, where the companion and the annotations stand.
// So the longer of the two texts gives way instead.
ValueText FitWithinRecord(ValueText text, QueryPlace place) {
  if (FitsWithRoomToSpare(text)) return text;
  for (size_t size = ComposeValueText(text, place).size(); size > kMaxRecordText;
       size = ComposeValueText(text, place).size()) {
    std::string_view& longer =
        text.companion && text.companion->size() > text.value.size() ? *text.companion : text.value;
    longer.remove_suffix(std::min(size - kMaxRecordText, longer.size() / 2));
  }
  return text;
}

std::string ComposeWithinRecord(const ValueText& text, QueryPlace place) {
  return ComposeValueText(FitWithinRecord(text, place), place);
}

bool IsLongName(const KwDataItem& item) {
  return item.column == 0 && item.KwNo() == kw::Name && IsT2OrT5013();
}

}  // namespace

KeptLengths KeptInRecord(const KwDataItem& item) {
  if (IsLongName(item)) return {std::min(item.value.size(), kMaxLongNameLength)};
  const ValueText kept = FitWithinRecord(TextOf(item), QueryPlace::kOwnAnnotation);
  return {kept.value.size(), kept.companion.value_or("").size()};
}

void ValueWriter::WriteKeyword(BodyWriter& body, int kwIndex) {
  if (!AttrOf(kwIndex).InGroup()) return WriteValues(body, ValuesOfIndex(kwIndex));
  const auto [first, last] = GetGroupRange(kwIndex);
  for (int row = KwGroupNextRow(0, first, last); row != 0; row = KwGroupNextRow(row, first, last))
    WriteGroupRow(body, first, row);
}

void ValueWriter::WriteGroupRow(BodyWriter& body, int firstIndex, int row) {
  const std::vector<ValueList> cells = ValuesOfGroupInRow(firstIndex, row);
  if (!AnyHasText(cells)) return;
  const KwAttr& head = AttrOf(firstIndex);
  body.Append(head.HasStorage() ? kCtlGroupStart : kCtlLinkedStart, std::to_string(head.GroupId()));
  for (const ValueList cell : cells) WriteValues(body, cell);
  body.Append(head.HasStorage() ? kCtlGroupEnd : kCtlLinkedEnd);
}

// A column record belongs to the keyword record before it, so a sub-row whose main value is
// missing or left out opens with an empty one.
void ValueWriter::WriteValues(BodyWriter& body, ValueList values) {
  const KwDataItem* lastWritten = nullptr;
  for (const KwDataItem& item : values) {
    if (!MustWrite(item)) continue;
    const bool needsOpening =
        item.column != 0 && !(lastWritten && InSameSubRow(*lastWritten, item));
    if (needsOpening) body.Append(item.KwNo());
    if (LinkOf(item.kwIndex)) linkingValues_ += needsOpening ? 2 : 1;
    WriteValue(body, item, QueryPlaceOf(item, values));
    WriteInstance(body, item);
    lastWritten = &item;
  }
}

// The totals of a GIFI schedule follow from its other lines.
bool ValueWriter::MustWrite(const KwDataItem& item) {
  if (!HasText(item)) return false;
  if (!IsT2OrT5013()) return true;
  if (item.KwNo() == kGifiScheduleKw) gifiSchedule_ = GifiScheduleOfStatement(item.Code());
  return item.KwNo() != kGifiLineKw || HasMarks(item) ||
         !IsGifiTotalLine(item.CompanionNumber(), gifiSchedule_);
}

void ValueWriter::WriteValue(BodyWriter& body, const KwDataItem& item, QueryPlace place) {
  if (item.column > kMaxColumn)
    error_ = Format("Column %d of KW %d cannot be stored", item.column, item.KwNo());
  else if (item.column != 0)
    body.Append(kCtlColumnBase + item.column, ComposeWithinRecord(TextOf(item), place));
  else if (IsLongName(item))
    AppendLongName(body, TextOf(item), place);
  else
    body.Append(item.KwNo(), ComposeWithinRecord(TextOf(item), place));
}

void ValueWriter::WriteInstance(BodyWriter& body, const KwDataItem& owner) {
  const KwLinkSlot* slot = InstanceOf(owner);
  if (!slot) return;
  if (linkingValues_ > kMaxLinkSlots)
    error_ = Format("More than %d values with linked keywords cannot be stored", kMaxLinkSlots);
  WriteGroupRow(body, slot->linkedFirstIndex, slot->linkedRow);
}

}  // namespace kvw1z
