// A stored body holds no row numbers: the position of a value follows from the records before it
// and from the values that have been placed already.
#pragma once

#include <optional>

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

class CKwList;

// Whoever keeps the values of a member answers for those that it holds so far.
class PlacedValues {
 public:
  // The last row in use in the keyword's table group, or by an ungrouped keyword; 0 when none is.
  virtual int MaxRow(int kwIndex) const = 0;
  // 0 when the keyword has no value in the row.
  virtual int MaxSubRow(int kwIndex, int row) const = 0;

 protected:
  ~PlacedValues() = default;
};

// Follows one body. It must be shown every record in turn, the control records too, and each value
// must be placed before the next record is shown.
class BodyPositions {
 public:
  BodyPositions(const CKwList& list, const PlacedValues& placed) : list_(list), placed_(placed) {}

  // Where the value of the next record belongs. Nothing for a record that holds no value: a control
  // record, an unknown keyword, a linked keyword outside an instance, or a column of those two.
  std::optional<KwPos> Next(int recordNumber);

  // To be called once a value of a linking keyword is placed: the linked rows that follow belong
  // to its slot.
  void SetLinkSlot(int linkSlot) { linkSlot_ = linkSlot; }

 private:
  void PassControlRecord(int number);
  void ResumeAfterInstance();
  std::optional<KwPos> PlaceKeyword(int kwNo);
  int NextRow(int kwIndex);
  int NextGroupRow(int kwIndex);
  int NextSubRow(int kwIndex, int row) const;

  const CKwList& list_;
  const PlacedValues& placed_;
  std::optional<KwPos> lastKeyword_;
  std::optional<KwPos> interrupted_;  // the last keyword before the instance being read
  int lastRow_ = 0;
  int lastGroupId_ = 0;
  int groupRow_ = 0;
  int linkedRow_ = 0;
  int linkSlot_ = 0;
};

}  // namespace kvw1z
