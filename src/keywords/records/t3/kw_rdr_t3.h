// The record reader of trust returns.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

// Its groupValue is that of the latest 30138 that began a group or, in the oldest records, of the
// latest value that links to an instance.
class KwRdrT3 final : public KwRdr {
 public:
  explicit KwRdrT3(const KwRdrInput& input) : KwRdr(input) {}

 private:
  void PreScanRec() override;
  void BeginGroup() override;
  void ConvertRec() override;
  void ConvertOtherRec() override;
};

}  // namespace kvw1z
