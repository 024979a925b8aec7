#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// Before data version 1017, each row of the schedule of 23312 began with a 23350. The rows whose
// 23365 is 1 become the numbered 25300 of the first other row; any further row is deleted. The
// reader passes its operations on to those of the same name here.
class ScheduleRows {
 public:
  explicit ScheduleRows(KwRdr& reader) : reader_(reader) {}

  void PreScanRec();
  void PreScanOtherRec();
  void ConvertRec();
  void ConvertOtherRec();
  bool EndGroup();

 private:
  // The first three say what the first pass does with the row in hand.
  enum class State { kKeep, kDelete, kCollect, kPlaced };

  bool IsOldRecord() const;
  void BeginOldRow();
  void SortOutRec();
  void ConvertHead();
  void ConvertPlacedRec();

  KwRdr& reader_;
  State state_ = State::kKeep;
  bool rowKept_ = false;
  bool headConverted_ = false;
  bool flagged_ = false;  // by a 23500 or 23720 of 1
  int rowCount_ = 0;
};

}  // namespace kvw1z
