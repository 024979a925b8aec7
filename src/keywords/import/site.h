#pragma once

#include <string_view>

#include "keywords/store/value.h"

namespace kvw1z {

// Why an entry is passed over when the client's data leaves no place for it as the request stands
// at that entry.
inline constexpr std::string_view kDoesNotApply = "it does not apply to this client";

// The row in which an entry takes effect, or the reason why there is none.
struct Site {
  enum class Status {
    kFound,
    kOutOfPlay,  // the row does not apply, or is not there to delete from
    kUnplaceable,
  };

  Status status = Status::kFound;
  int row = 0;
  int subRow = 0;  // 0 leaves the choice to the entry's code
  int linkSlot = 0;
  bool everyRow = false;  // a deletion goes on through the keyword's other rows
  std::string_view why;   // of an entry out of play; empty when the client is as it asks already

  static Site InRow(int row) { return {.row = row}; }
  static Site At(const KwPos& pos) {
    return {.row = pos.row, .subRow = pos.subRow, .linkSlot = pos.linkSlot};
  }
  static Site OutOfPlay(std::string_view why) { return {.status = Status::kOutOfPlay, .why = why}; }
  static Site Unplaceable() { return {Status::kUnplaceable}; }

  explicit operator bool() const { return status == Status::kFound; }
};

}  // namespace kvw1z
