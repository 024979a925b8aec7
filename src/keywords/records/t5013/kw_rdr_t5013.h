// The record reader of partnership returns.
#pragma once

#include "keywords/records/reader/kw_rdr.h"

namespace kvw1z {

class KwRdrT5013 final : public KwRdr {
 public:
  explicit KwRdrT5013(const KwRdrInput& input) : KwRdr(input) {}

 private:
  void PreScanRec() override;
  void ConvertRec() override;
};

}  // namespace kvw1z
