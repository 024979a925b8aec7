// The rules on codes, typed rows and income amounts: those of a corporation, less a few.
#include "checks/shared/codes_20340.h"
#include "checks/shared/income_amounts.h"
#include "checks/shared/rows_20170.h"
#include "checks/t5013/chk_t5013.h"

namespace kvw1z {

void ChkT5013::CheckRows20170() { CheckTypedRows20170(*this, k20250IsOptional); }

void ChkT5013::CheckCodes20340() {
  CheckExclusiveCodes20340(*this);
  CheckPreviousYearEnd(*this);
  ForbidOwnBusinessNumber(*this, 2, 27354, 1177);
}

void ChkT5013::CheckCodes27062() { CheckWithinCode45Of27062(*this); }

void ChkT5013::CheckNegativeAmounts() {
  ForbidNegativeAmounts(*this, {22065, 27062, 27063, 22345});
}

}  // namespace kvw1z
