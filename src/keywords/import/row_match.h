// Recognizes a slip that is sent again: its texts and codes, the keys, equal those of a stored one.
#pragma once

#include <vector>

#include "keywords/import/entry.h"

namespace kvw1z {

struct RowMatch {
  bool hadKeys = false;         // false when no entry could be compared with anything
  bool onlyKeys = false;        // every entry of the slip is one that can be compared
  int place = 0;                // 0 when the keys single out nothing
  std::vector<int> candidates;  // the places that fit the keys, ascending

  // 0 when there is none.
  int CandidateAfter(int lastPlace) const;
};

// The row of a table group, for an entry of its first keyword.
RowMatch KwMatchRowByKeys(EntriesFrom entries);

// The sub-row within `row`, and so the linked instance, for an entry of a linking keyword.
RowMatch KwMatchInstanceByKeys(EntriesFrom entries, int row);

}  // namespace kvw1z
