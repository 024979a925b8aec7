// The record reader of corporation returns.
#pragma once

#include "keywords/records/reader/kw_rdr.h"
#include "keywords/records/t2/schedule_rows.h"

namespace kvw1z {

// Its groupValue is that of the latest 22781, 25100, 27326, 27327 or 27580 that began a group. Here
// are the rules that remember something; the others are in rules.h.
class KwRdrT2 final : public KwRdr {
 public:
  explicit KwRdrT2(const KwRdrInput& input);

 private:
  enum class State26994 { kNotMet, kMet, kDetailsCollected };

  void PreScanRec() override;
  void PreScanOtherRec() override;
  void BeginGroup() override;
  bool EndGroup() override;
  void ConvertRec() override;
  void ConvertOtherRec() override;

  void OpenNamedBucket();
  void CutToNamedBucket();
  void PlaceNamedBucket();

  void Collect26994Detail();
  void Rebuild26994Row();

  void Derive241();
  void Group24009Run();
  void Move26148Behind26140();
  void DeleteByOld26740();

  ScheduleRows scheduleRows_{*this};
  bool nameBucketOpen_ = false;
  bool kw240Done_ = false;
  bool kw24009Done_ = false;
  bool kw26140Seen_ = false;
  State26994 state26994_ = State26994::kNotMet;
  int value26740_ = 0;  // in the current group
};

}  // namespace kvw1z
