#pragma once

#include <map>

#include "keywords/store/queries.h"

namespace kvw1z {

// Values of one keyword that share a key, found without comparing every pair.
class Repeats {
 public:
  using Key = int (KwDataItem::*)() const;

  template <typename List>
  Repeats(const List& values, Key key) : key_(key) {
    for (const KwDataItem& value : values) byKey_[(value.*key)()].emplace_back(value);
  }

  // Those that have the key of this value of the keyword, and come after it.
  std::span<const Selection::value_type> After(const KwDataItem& value) const;

 private:
  Key key_;
  std::map<int, Selection> byKey_;
};

}  // namespace kvw1z
