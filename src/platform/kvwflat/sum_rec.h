// A member's summary: the few stored facts by which a family is listed without loading its values.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/kvwflat/fam_mem.h"

namespace kvw1z {

struct SumRec {
  uint32_t memberStatus = 0;
  uint32_t yearStatus = 0;  // of plan 0; 0 without a year record
  int summaryCode = 0;
  int summaryYear = 0;
};

// Nothing for a member without a whole permanent header.
std::optional<SumRec> GetSumRec(const CFamMemAllData& member);

// The member has a summary code from 1 to 16, and so files no return for `year`. Code 1, and code
// 12 of a trust, count only after their own year, for which a last return is due.
bool IsInactive(const SumRec& summary, ReturnType type, int year);

// The last check of the member's return found no error.
bool statbitsIsOkForProcess(const SumRec& summary);

}  // namespace kvw1z
