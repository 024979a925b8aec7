// The allocation among a corporation's jurisdictions, and small tables that go with them.
#include <cmath>

#include "checks/base/vocabulary.h"
#include "checks/shared/business_basics.h"
#include "checks/t2/chk_t2.h"
#include "keywords/rules/reduced_return.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

// Where percentages are given, they add up to 100. The last row that has one is reported.
void CheckAllocationTotal(Chk& chk) {
  double total = 0;
  int lastRow = 0;
  for (const KwDataItem& jurisdiction : AllocatedJurisdictions()) {
    total += Row(jurisdiction).Sum(kw::AllocationPercent);
    if (Row(jurisdiction).Has(kw::AllocationPercent)) lastRow = jurisdiction.row;
  }
  if (IsAbove(total, 0.01) && IsAbove(std::abs(total - 100), 0.01))
    chk.PostKwRow(kWarning2, kw::AllocationPercent, lastRow, 893);
}

}  // namespace

// A reduced return allocates nothing, and two codes of 20500 need no basis for their allocation.
void ChkT2::CheckMultiJurisdiction() {
  if (AsksForReducedReturn()) return;
  if (!KwHasCode(20500, {16, 19}))
    RequireAllocation(
        *this, {20130, 20135, 20140, 20141, 20142, 20145, 20146, 20147, kw::AllocationPercent});
  CheckAllocationTotal(*this);
}

// Code 4 of 26488 needs 26489.
void ChkT2::CheckRows26488() {
  for (const KwDataItem& head : SubRowsWithCode(26488, 4))
    RequireBeside(kNotice7, head, 26489, kMsgMissing);
}

// Before 2022, the percentages of 25270 and 23152 together stay within 100.
void ChkT2::CheckPercent25270() {
  if (g_TaxYear < 2022 && IsAbove(KwSum(25270) + KwSum(23152), 100.001))
    PostKw(kError1, Row(1).Has(25270) ? 25270 : 23152, 941);
}

// Code 1 of 26151 needs a jurisdiction in 26155.
void ChkT2::CheckRows26151() {
  for (const KwDataItem& head : SubRowsWithCode(26151, 1))
    RequireInRow(kError1, head, 26155, g_TaxYear < 2017 ? 966 : 781);
}

// From 2017, some codes of 20080 need one of three keywords in Quebec.
void ChkT2::CheckQuebecRows28768() {
  if (g_TaxYear < 2017 || !IsOneOf(KwCode(20080), {1, 5, 6, 12}) || !FilesInQuebec()) return;
  if (!KwHasValue(28768) && !KwHasValue(28769) && !KwHasValue(28770)) PostKw(kWarning6, 28768, 778);
}

}  // namespace kvw1z
