#pragma once

#include "keywords/store/value.h"

namespace kvw1z {

// The row in which an entry takes effect, or the reason why there is none.
struct Site {
  enum class Status {
    kFound,
    kOutOfPlay,  // the row does not apply, or is not there to delete from: the entry ends quietly
    kUnplaceable,
  };

  Status status = Status::kFound;
  int row = 0;
  int subRow = 0;  // 0 leaves the choice to the entry's code
  int linkSlot = 0;
  bool everyRow = false;  // a deletion goes on through the keyword's other rows

  static Site InRow(int row) { return {.row = row}; }
  static Site At(const KwPos& pos) {
    return {.row = pos.row, .subRow = pos.subRow, .linkSlot = pos.linkSlot};
  }
  static Site OutOfPlay() { return {Status::kOutOfPlay}; }
  static Site Unplaceable() { return {Status::kUnplaceable}; }

  explicit operator bool() const { return status == Status::kFound; }
};

}  // namespace kvw1z
