// Decides in which row each entry of a request takes effect.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "keywords/import/entry.h"
#include "keywords/import/qualifiers.h"
#include "keywords/import/row_match.h"
#include "keywords/import/site.h"

namespace kvw1z {

// Carries a position from entry to entry, so that the entries of one slip land in one row.
class Placement {
 public:
  // Creates the key and linking values that the entry's specifier names.
  Site Locate(EntriesFrom entries);

  void Carry(const KwPos& pos);
  // For an entry that was to open a row or an instance and has none: the entries that belong to it
  // must not fall into the one before.
  void LoseRow(int kwIndex);
  // The entry has no place because it counts on a row or instance that was lost.
  bool FollowsLostRow(const Entry& entry) const;

 private:
  void LeaveInstanceFor(int kwIndex);
  bool CarriesGroupOf(int kwIndex) const;
  Site CarriedRow() const;
  std::optional<Site> CarriedValue(const Entry& entry) const;

  Site LocateLeader(EntriesFrom entries);
  Site LocateRepeatedHead(EntriesFrom entries) const;
  Site LocateByCode(const Entry& entry) const;
  bool IsClaimedAgain(const Entry& entry, const RowMatch& match) const;
  Site NextUnclaimedRow(int headIndex, const RowMatch& match) const;
  Site RowForNewValue(int kwIndex) const;

  Site LocateMember(EntriesFrom entries, const std::optional<Qualifier>& key) const;
  int SubRowOfLinkingValue(EntriesFrom entries, int row) const;
  Site RowOfMember(int kwIndex) const;

  Site LocateLinked(const Entry& entry, const Qualifiers& qualifiers) const;
  Site LinkingValue(const Entry& entry, const Qualifier& link,
                    const std::optional<Qualifier>& key) const;

  KwPos carried_;                              // in row 0 after LoseRow
  bool rowIsLost_ = false;                     // from LoseRow until the next Carry
  std::map<int, int> lastClaimedRows_;         // by the index of a group's first keyword
  std::set<std::pair<int, int>> claimedRows_;  // that index and each row that an entry of it took
  std::set<std::tuple<int, int, int>> claimedInstances_;  // linking keyword, row and sub-row
};

}  // namespace kvw1z
