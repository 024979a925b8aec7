// Which records, of different years or different databases, are of the same person.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/kvwflat/kv_db_rec.h"

namespace kvw1z {

inline bool IsHeadOrSpouse(const KvDbRec_t& member) {
  return member.role == ROLE_HH || member.role == ROLE_SPS;
}

// How much speaks for `candidate` being the person of `placed`: 75 at most, and -100 when it cannot
// be.
int FamMatchScore(const KvDbRec_t& placed, const KvDbRec_t& candidate);

// The index of a candidate; nothing when there is no match.
using FamMatch = std::optional<size_t>;

// For each record, its best candidate with at least `leastScore`. No candidate is given twice: it
// goes to the record that is most like it, and ties go to the lower index.
std::vector<FamMatch> FamBestMatches(std::span<const KvDbRec_t> records,
                                     std::span<const KvDbRec_t> candidates, int leastScore = 1);

}  // namespace kvw1z
