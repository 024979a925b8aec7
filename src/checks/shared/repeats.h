#pragma once

#include <algorithm>
#include <functional>
#include <map>

#include "keywords/store/queries.h"

namespace kvw1z {

// Values of one keyword that share a key, found without comparing every pair.
template <typename KeyOf>
class Repeats {
 public:
  using Alike = std::span<const Selection::value_type>;

  template <typename List>
  Repeats(const List& values, KeyOf keyOf) : keyOf_(keyOf) {
    for (const KwDataItem& value : values) byKey_[std::invoke(keyOf_, value)].emplace_back(value);
  }

  // The others that have the key of this value of the keyword.
  Selection Of(const KwDataItem& value) const {
    Selection others;
    for (const KwDataItem& other : WithKeyOf(value))
      if (&other != &value) others.emplace_back(other);
    return others;
  }

  // Those of them that come after it.
  Alike After(const KwDataItem& value) const {
    const Alike alike = WithKeyOf(value);
    const auto isNotLater = [&](const KwDataItem& other) { return &other <= &value; };
    return {std::ranges::partition_point(alike, isNotLater), alike.end()};
  }

 private:
  Alike WithKeyOf(const KwDataItem& value) const {
    const auto found = byKey_.find(std::invoke(keyOf_, value));
    return found == byKey_.end() ? Alike() : Alike(found->second);
  }

  KeyOf keyOf_;
  std::map<std::invoke_result_t<KeyOf, const KwDataItem&>, Selection> byKey_;
};

}  // namespace kvw1z
