#pragma once

namespace kvw1z {

// Where a value stands, or would stand.
struct KwPos {
  int kwIndex = -1;
  int row = 1;  // the occurrence of the keyword, or the row of its table group
  int subRow = 1;
  int column = 0;    // 0 is the main column
  int linkSlot = 0;  // the instance of a linked group; 0 for none

  bool operator==(const KwPos&) const = default;
};

}  // namespace kvw1z
