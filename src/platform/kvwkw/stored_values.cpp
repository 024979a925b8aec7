/*
 * Unpacks a client's two records into one flat list of values with their positions, and picks out
 * those that a specifier means. The constructor takes the header first, then the permanent body,
 * then the year body, and Place keeps extents_ in step with what has been stored. Linked values
 * refer to their owner by its place in values_, so entries must not be removed or reordered.
 * Select tests each value's code, column and qualifiers.
 */
#include "platform/kvwkw/stored_values.h"

#include <algorithm>

#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/value_text.h"
#include "platform/kvwkw/kw_list.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// The header pads its codes with blanks or zeros, and writes 0 where there is none.
std::string HeaderCode(std::string_view text) {
  const int code = ToInt(text);
  // So 007 becomes 7, and 000 becomes an empty text.
  return code != 0 ? std::to_string(code) : std::string();
}

bool StoresNameInPieces(ReturnType type) { return type == RT_T2 || type == RT_T5013; }

}  // namespace

StoredValues::StoredValues(const CKwList& list, std::string_view permRecord,
                           std::string_view yearRecord)
    : list_(list), extents_(list.Count()) {
  ReadHeader(permRecord);
  // The header's values are the first ones in the list. Those that a body repeats are blanked
  // below and not erased, because erasing would shift the places that linkSlot counts.
  const size_t headerCount = values_.size();
  ReadBody(PermRecBody(permRecord), PermRecHeader::Read(permRecord).dataVersion);
  ReadBody(YearRecBody(yearRecord), YearRecHeader::Read(yearRecord).dataVersion);

  // Where a body has the keyword too, the header holds a mere copy.
  for (StoredValue& fromHeader : std::span(values_).first(headerCount))
    if (extents_[fromHeader.kwIndex].row != 0) fromHeader.value.clear();
}

void StoredValues::ReadHeader(std::string_view permRecord) {
  const PermRecHeader header = PermRecHeader::Read(permRecord);
  for (const HeaderValue& value : HeaderValues(header, list_.Product())) AddHeaderValue(value);
  AddHeaderValue({field::UserCode.kwNo, std::string(TrimRight(header.Text(field::UserCode))), {}});
}

void StoredValues::AddHeaderValue(const HeaderValue& from) {
  const int kwIndex = list_.IsForId(from.kwNo);
  if (kwIndex < 0) return;
  // Header values bypass extents_, so a row there proves that a body has the keyword. Numbers
  // below the limit keep their text, and the others are normalized as codes.
  values_.push_back({{kwIndex},
                     from.kwNo < kFirstHeaderCodeKeyword ? from.value : HeaderCode(from.value),
                     HeaderCode(from.companion)});
}

void StoredValues::ReadBody(std::string_view bytes, int dataVersion) {
  const KwRecordBody body(bytes);
  BodyPositions positions(list_, *this);
  for (size_t offset = 0; offset < bytes.size(); offset = body.NextOffset(offset)) {
    const KwRecord record = body.At(offset);
    const std::optional<KwPos> pos = positions.Next(record.kwNo);
    if (!pos) continue;
    if (record.kwNo == field::Name.kwNo && StoresNameInPieces(list_.Product()))
      Place(*pos, JoinLongName(body, offset), dataVersion);
    else
      Place(*pos, record.text, dataVersion);
    // The size after placing is the linking value's place counted from 1, which leaves 0 free for
    // no link. The seventh value gets slot 7 and is found again at values_[6].
    if (list_.Link(pos->kwIndex)) positions.SetLinkSlot(static_cast<int>(values_.size()));
  }
}

void StoredValues::Place(const KwPos& pos, std::string_view text, int dataVersion) {
  const ValueType companionType = list_.DataType(pos.kwIndex);
  ValueText split = SplitValueText(text, companionType != kTypeNone);
  // Only the main column has its companion worked out as a code. Other columns keep what the split
  // gave.
  if (companionType == kTypeCode && pos.column == 0)
    split.companion = CodeCompanionOf(split, dataVersion);
  values_.push_back({pos, std::string(split.value), std::string(split.companion.value_or(""))});

  // The highest row is kept once per group, at its first keyword, while row and subRow follow the
  // keyword's latest value.
  int& groupRow = extents_[list_.GroupRange(pos.kwIndex).first].groupRow;
  groupRow = std::max(groupRow, pos.row);
  extents_[pos.kwIndex].row = pos.row;
  extents_[pos.kwIndex].subRow = pos.subRow;
}

int StoredValues::MaxRow(int kwIndex) const {
  return extents_[list_.GroupRange(kwIndex).first].groupRow;
}

int StoredValues::MaxSubRow(int kwIndex, int row) const {
  // Only the latest row is remembered, so any other row yields 0. The index must be a keyword's,
  // as extents_ is not range-checked.
  return extents_[kwIndex].row == row ? extents_[kwIndex].subRow : 0;
}

// The pointers lead into values_ and hold as long as this object lives unchanged.
std::vector<const StoredValue*> StoredValues::Select(const QualifiedKeyword_t& specifier) const {
  const int kwIndex = list_.IsForId(specifier.kwNo);
  std::vector<const StoredValue*> selected;
  bool hasCode = false;  // a column value goes by the main value before it
  for (const StoredValue& stored : values_) {
    if (stored.kwIndex != kwIndex) continue;
    // Updated before the other tests, so a main value that the column filter rejects still decides
    // for its columns. With code 3 and column 1, a main value of 3 is left out but its column 1 is
    // selected.
    if (stored.column == 0) hasCode = HasCode(stored, specifier.code);
    if (hasCode && (specifier.column == 0 || stored.column == specifier.column) &&
        IsQualifiedBy(stored, specifier.keyKw, specifier.keyValue) &&
        IsQualifiedBy(stored, specifier.linkKw, specifier.linkValue))
      selected.push_back(&stored);
  }
  return selected;
}

bool StoredValues::HasCode(const StoredValue& stored, int code) const {
  return code == 0 ||
         code == ToInt(list_.UsesCodedCompanion(stored.kwIndex) ? stored.companion : stored.value);
}

// The qualifier's value stands in the value's row; that of a linked value may also be its linking
// value, or stand in the row of that.
bool StoredValues::IsQualifiedBy(const StoredValue& stored, int kwNo, int code) const {
  if (kwNo == 0) return true;
  const int kwIndex = list_.IsForId(kwNo);
  // A keyword in no group has a range of its own, so it matches here only when it qualifies
  // itself.
  if (list_.GroupRange(kwIndex) == list_.GroupRange(stored.kwIndex))
    return std::ranges::any_of(values_, [&](const StoredValue& key) {
      return key.kwIndex == kwIndex && key.row == stored.row && key.column == 0 &&
             HasCode(key, code);
    });
  if (stored.linkSlot == 0) return false;
  const StoredValue& owner = values_[stored.linkSlot - 1];
  if (owner.kwIndex == kwIndex) return HasCode(owner, code);
  // A linking qualifier that is not the owner fails at once. Any other is looked for in the
  // owner's row, by the same rules.
  return !list_.Link(kwIndex) && IsQualifiedBy(owner, kwNo, code);
}

}  // namespace kvw1z
