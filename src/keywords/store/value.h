#pragma once

#include <span>
#include <string>

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

enum class ValueState {
  kPlain,
  kImported,  // set by this update, or by a default of the program settings
  kMarked,    // confirmed by the preparer: updates keep it, and warnings pass over it
};

// One value of the store, at its position. Values are texts; numbers are read where they are used,
// and a text that does not begin with a number reads as 0.
struct KwDataItem : KwPos {
  std::string value;
  std::string companion;
  ValueState state = ValueState::kPlain;
  int noteNo = 0;
  bool exclMark = false;
  bool questionMark = false;

  bool IsMarked() const { return state == ValueState::kMarked; }
  // A note, or a "!" or "?" mark, which its record carries behind the value.
  bool HasAnnotations() const { return noteNo != 0 || exclMark || questionMark; }

  int KwNo() const;
  int Number() const;
  double Amount() const;
  int CompanionNumber() const;
  int Day() const;   // the serial day number of the value text
  int Year() const;  // the year of the date in the value text

  // The number in the value text of a coded keyword, else the number in a coded companion, else 0.
  int Code() const;
};

// Values of one keyword in the order of row, sub-row and column. A change to that keyword's values
// invalidates the list and every pointer into it.
using ValueList = std::span<const KwDataItem>;

}  // namespace kvw1z
