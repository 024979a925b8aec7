// The amounts and linked details that a trust keeps much as a person does.
#include "checks/shared/linked_details.h"

#include "checks/shared/rows_12002.h"
#include "checks/t3/chk_t3.h"

namespace kvw1z {
namespace {

constexpr Field kSoleAmounts[] = {{13576, 745}};
constexpr DetailRules kRules = {.soleAmounts = kSoleAmounts, .any13576Counts = true};

}  // namespace

void ChkT3::CheckRows13579() {
  CheckRowsMatch(kWarning2, 13759, 13579, 747);
  if (const KwDataItem* value = FindRowMissingIn13759())
    PostKwRow(kWarning2, 13579, value->row, 746);
  CheckDetailsOf13607(*this, kRules);
  CheckDetailsOf13572(*this, kRules);
  CheckDetailsOf13768(*this);
}

void ChkT3::CheckRows13428() { CheckAmounts13428(*this, kWarning2); }

void ChkT3::CheckRows12302() { CheckFullRows12302(*this, std::nullopt); }

}  // namespace kvw1z
