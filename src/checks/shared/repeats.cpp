/*
 * Finds the values that share a key and cuts their list by binary search, which relies on
 * addresses rising in list order.
 */
#include "checks/shared/repeats.h"

#include <algorithm>

namespace kvw1z {

std::span<const Selection::value_type> Repeats::After(const KwDataItem& value) const {
  const auto found = byKey_.find((value.*key_)());
  if (found == byKey_.end()) return {};
  const Selection& alike = found->second;
  const auto isNotLater = [&](const KwDataItem& other) { return &other <= &value; };
  return {std::ranges::partition_point(alike, isNotLater), alike.end()};
}

}  // namespace kvw1z
