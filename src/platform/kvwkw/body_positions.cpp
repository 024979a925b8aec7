/*
 * Works out the row, sub-row, column and link slot of each value in a stored body from the order
 * of its records. Control records reset or restore the running state, keyword records advance it,
 * and column records borrow the position of the keyword before them. Rows are counted from what
 * PlacedValues reports, so a value that is not yet placed would have its row given out again.
 */
#include "platform/kvwkw/body_positions.h"

#include <algorithm>
#include <utility>

#include "platform/kvwflat/record_body.h"
#include "platform/kvwkw/kw_list.h"

namespace kvw1z {

std::optional<KwPos> BodyPositions::Next(int recordNumber) {
  if (IsColumnNumber(recordNumber)) {
    std::optional<KwPos> pos = lastKeyword_;
    if (pos) pos->column = recordNumber - kCtlColumnBase;
    return pos;
  }
  if (recordNumber == 0 || IsControlNumber(recordNumber)) {
    PassControlRecord(recordNumber);
    return std::nullopt;
  }
  // A keyword without a place also clears lastKeyword_, so its columns are not credited to the
  // value before it.
  lastKeyword_ = PlaceKeyword(recordNumber);
  return lastKeyword_;
}

void BodyPositions::PassControlRecord(int number) {
  const bool groupBoundary = number == kCtlGroupStart || number == kCtlGroupEnd;
  const bool instanceEnds = groupBoundary || number == kCtlLinkedEnd;
  if (groupBoundary) groupRow_ = 0;
  // The start of an instance leaves the slot alone, because SetLinkSlot has set it by then.
  if (instanceEnds) linkSlot_ = 0;
  if (instanceEnds || number == kCtlLinkedStart) linkedRow_ = 0;
  if (number == kCtlLinkedStart) interrupted_ = lastKeyword_;
  if (number == kCtlLinkedEnd) ResumeAfterInstance();
}

// The columns and further sub-rows of a linking value stand behind its instance.
void BodyPositions::ResumeAfterInstance() {
  lastKeyword_ = std::exchange(interrupted_, std::nullopt);
  // The linked rows have moved lastRow_; unless it is put back, a further sub-row of the linking
  // value would not be seen as continuing its row.
  if (lastKeyword_) lastRow_ = lastKeyword_->row;
}

std::optional<KwPos> BodyPositions::PlaceKeyword(int kwNo) {
  const int kwIndex = list_.IsForId(kwNo);
  const bool linked = !list_.Attr(kwIndex).HasStorage();
  if (kwIndex < 0 || (linked && linkSlot_ == 0)) return std::nullopt;

  const int row = NextRow(kwIndex);
  const KwPos pos{kwIndex, row, NextSubRow(kwIndex, row), 0, linked ? linkSlot_ : 0};
  lastRow_ = row;
  return pos;
}

int BodyPositions::NextRow(int kwIndex) {
  const KwAttr& attr = list_.Attr(kwIndex);
  if (!attr.InGroup()) {
    // A conversion can put one inside an instance, which would lose the values before it.
    if (linkSlot_ == 0) groupRow_ = linkedRow_ = lastGroupId_ = 0;
    return placed_.MaxRow(kwIndex) + 1;
  }
  if (attr.HasStorage()) return NextGroupRow(kwIndex);
  // The first linked keyword of an instance opens a row and the others share it: with rows 1 and 2
  // in use, they go to row 3.
  if (linkedRow_ == 0) linkedRow_ = placed_.MaxRow(kwIndex) + 1;
  return linkedRow_;
}

int BodyPositions::NextGroupRow(int kwIndex) {
  const int groupId = list_.Attr(kwIndex).GroupId();
  if (list_.IsGroupHead(kwIndex) || groupRow_ == 0 || groupId != lastGroupId_) {
    const int maxRow = placed_.MaxRow(kwIndex);
    // With 2 as the last row, a form switch above 1 opens row 3 and any other stays in row 2; an
    // empty group starts at row 1 either way.
    groupRow_ = list_.GroupFormSwitch(kwIndex) > 1 ? maxRow + 1 : std::max(maxRow, 1);
  }
  linkedRow_ = 0;
  lastGroupId_ = groupId;
  return groupRow_;
}

// Must run before lastRow_ takes the new row. A keyword repeated in the row it continues goes from
// sub-row 1 to 2.
int BodyPositions::NextSubRow(int kwIndex, int row) const {
  const bool continuesRow = row == lastRow_ && !list_.IsGroupHead(kwIndex);
  const bool addsSubRow = continuesRow || list_.Attr(kwIndex).Has(kFlagSubRows);
  return addsSubRow ? placed_.MaxSubRow(kwIndex, row) + 1 : 1;
}

}  // namespace kvw1z
