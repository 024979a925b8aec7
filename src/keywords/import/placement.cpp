#include "keywords/import/placement.h"

#include <algorithm>

#include "keywords/import/keyword_traits.h"
#include "keywords/import/occurrences.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

int NextRowOfGroup(int kwIndex, int row) {
  const KwRange group = GetGroupRange(kwIndex);
  return KwGroupNextRow(row, group.first, group.last);
}

// The row of a keyword that does not repeat: where its group begins, or where it stands already.
int UsualRow(int kwIndex) {
  for (int candidate : {GetGroupFirstIndex(kwIndex), kwIndex})
    if (const ValueList values = ValuesOfIndex(candidate); !values.empty()) return values[0].row;
  return 1;
}

// Keys decide between old and new, unless the entry says so itself or a unique code does.
bool GoesByKeys(const Entry& entry) {
  return Repeats(entry.kwIndex) && !HasUniqueCodes(entry.kwIndex) && !entry.insert &&
         entry.column == 0;
}

// A unique code in the specifier names its row even then.
bool InsertsRow(const Entry& entry) {
  if (!entry.insert || entry.column != 0) return false;
  return !HasUniqueCodes(entry.kwIndex) || entry.code == 0;
}

// A record has no sub-rows outside a table group.
bool HasRowForEachCode(const Entry& entry) {
  return entry.code != 0 && !IsGroupHeadKw(entry.kwIndex) && !HoldsOneValue(entry.kwIndex);
}

// The row that the slot's instance uses, or will use once it has a value.
Site InstanceOf(int slotNo, int kwIndex) {
  const KwLinkSlot* slot = KwLinkSlotAt(slotNo);
  if (slot == nullptr || slot->linkedFirstIndex != GetGroupFirstIndex(kwIndex))
    return Site::Unplaceable();
  return {.row = slot->linkedRow != 0 ? slot->linkedRow : KwGroupMaxRow(kwIndex) + 1,
          .linkSlot = slotNo};
}

}  // namespace

Site Placement::Locate(EntriesFrom entries) {
  const Entry& entry = entries.front();
  const std::optional<Qualifiers> qualifiers = ReadQualifiers(entry);
  if (entry.kwIndex < 1 || !qualifiers) return Site::Unplaceable();
  LeaveInstanceFor(entry.kwIndex);
  if (!entry.IsQualified())
    if (const std::optional<Site> site = CarriedValue(entry)) return *site;
  if (IsLinked(entry.kwIndex)) return LocateLinked(entry, *qualifiers);
  return LeadsRow(entry.kwIndex) ? LocateLeader(entries) : LocateMember(entries, qualifiers->key);
}

void Placement::Carry(const KwPos& pos) {
  carried_ = pos;
  rowIsLost_ = false;
  if (IsLinking(pos.kwIndex)) claimedInstances_.emplace(pos.kwIndex, pos.row, pos.subRow);
}

void Placement::LoseRow(int kwIndex) {
  LeaveInstanceFor(kwIndex);
  const bool keepsOuterRow = !LeadsRow(kwIndex) && CarriesGroupOf(kwIndex) && IsLinking(kwIndex);
  carried_ = {kwIndex, keepsOuterRow ? carried_.row : 0};
  rowIsLost_ = true;
}

bool Placement::FollowsLostRow(const Entry& entry) const {
  const bool counted = CarriesGroupOf(entry.kwIndex) || LinksTo(carried_.kwIndex, entry.kwIndex);
  return rowIsLost_ && !entry.IsQualified() && counted;
}

// A keyword of another group goes on from the linking value that owns the instance.
void Placement::LeaveInstanceFor(int kwIndex) {
  if (!IsLinked(carried_.kwIndex) || CarriesGroupOf(kwIndex)) return;
  if (const KwLinkSlot* slot = KwLinkSlotAt(carried_.linkSlot)) carried_ = slot->owner;
}

bool Placement::CarriesGroupOf(int kwIndex) const { return InSameGroup(carried_.kwIndex, kwIndex); }

Site Placement::CarriedRow() const {
  return carried_.row != 0 ? Site::InRow(carried_.row) : Site::Unplaceable();
}

// A column belongs to the main value that was sent just before it.
std::optional<Site> Placement::CarriedValue(const Entry& entry) const {
  if (entry.column == 0 || entry.kwIndex != carried_.kwIndex) return std::nullopt;
  const KwDataItem* main = OccurrenceAt({entry.kwIndex, carried_.row, carried_.subRow});
  if (main == nullptr || !IsNamedBy(*main, entry.code)) return std::nullopt;
  return Site::At(*main);
}

Site Placement::LocateLeader(EntriesFrom entries) {
  const Entry& entry = entries.front();
  if (!Repeats(entry.kwIndex))
    return HasRowForEachCode(entry) ? LocateByCode(entry) : Site::InRow(UsualRow(entry.kwIndex));
  const Site site = InsertsRow(entry)              ? Site::InRow(VacantRow(entry.kwIndex))
                    : IsGroupHeadKw(entry.kwIndex) ? LocateRepeatedHead(entries)
                                                   : LocateByCode(entry);
  int& lastClaimed = lastClaimedRows_[entry.kwIndex];
  lastClaimed = std::max(lastClaimed, site.row);
  claimedRows_.emplace(entry.kwIndex, site.row);
  return site;
}

Site Placement::LocateRepeatedHead(EntriesFrom entries) const {
  const Entry& entry = entries.front();
  if (GoesByKeys(entry)) {
    const RowMatch match = KwMatchRowByKeys(entries);
    if (match.place != 0 && !IsClaimedAgain(entry, match))
      return Site::At({entry.kwIndex, match.place});
    if (!entry.Deletes() && (match.hadKeys || entry.code == 0))
      return NextUnclaimedRow(entry.kwIndex, match);
  }
  const bool amendsRow = entry.code == 0 && (entry.Deletes() || entry.column != 0);
  return amendsRow && CarriesGroupOf(entry.kwIndex) ? CarriedRow() : LocateByCode(entry);
}

Site Placement::LocateByCode(const Entry& entry) const {
  const ValueList values = ValuesOfIndex(entry.kwIndex);
  const bool deletesAll = entry.Deletes() && entry.code == 0;
  const bool unique = HasUniqueCodes(entry.kwIndex) && !deletesAll;
  const int code = unique && entry.column == 0 ? entry.OwnCode() : entry.code;
  const KwDataItem* found =
      unique || code != 0 ? FindBySpecifierCode(values, code) : FirstOf(values);
  if (found == nullptr) return RowForNewValue(entry.kwIndex);
  return {.row = found->row, .everyRow = !unique};
}

// A slip with more than its keys, whose keys fit only a row that this request has already given a
// slip of the same keys, is another slip: two dividend slips of one type stay two.
bool Placement::IsClaimedAgain(const Entry& entry, const RowMatch& match) const {
  if (match.onlyKeys || entry.Deletes()) return false;
  return claimedRows_.contains({entry.kwIndex, match.place});
}

// Slips that nothing tells apart take the stored rows in turn, so none overwrites the one before.
Site Placement::NextUnclaimedRow(int headIndex, const RowMatch& match) const {
  const auto claimed = lastClaimedRows_.find(headIndex);
  const int lastClaimed = claimed != lastClaimedRows_.end() ? claimed->second : 0;
  const int row = match.hadKeys ? match.CandidateAfter(lastClaimed)
                                : KwGroupNextRow(lastClaimed, headIndex, headIndex);
  return row != 0 ? Site::InRow(row) : RowForNewValue(headIndex);
}

// A head that comes after other keywords of its slip joins them.
Site Placement::RowForNewValue(int kwIndex) const {
  const bool completesRow = CarriesGroupOf(kwIndex) && carried_.kwIndex != kwIndex &&
                            carried_.row != 0 && ValuesOfIndexInRow(kwIndex, carried_.row).empty();
  return Site::InRow(completesRow ? carried_.row : VacantRow(kwIndex));
}

// 0 when the entry's keys say nothing about it. An instance that this request has already filled
// is not filled again by one with more than its keys.
int Placement::SubRowOfLinkingValue(EntriesFrom entries, int row) const {
  const Entry& entry = entries.front();
  const RowMatch match = KwMatchInstanceByKeys(entries, row);
  const bool isClaimed = match.place != 0 && !match.onlyKeys &&
                         claimedInstances_.contains({entry.kwIndex, row, match.place});
  const bool isNew = (isClaimed || (match.place == 0 && match.hadKeys)) && !entry.Deletes();
  return isNew ? VacantSubRow(entry.kwIndex, row) : match.place;
}

Site Placement::LocateMember(EntriesFrom entries, const std::optional<Qualifier>& key) const {
  const Entry& entry = entries.front();
  const Site row = key ? FindKeyValue(*key, entry) : RowOfMember(entry.kwIndex);
  if (!row) return row;
  const bool matchesInstance = IsLinking(entry.kwIndex) && GoesByKeys(entry);
  return {.row = row.row, .subRow = matchesInstance ? SubRowOfLinkingValue(entries, row.row) : 0};
}

// Sent alone, a keyword goes into its group's first row. One that repeats has no place when the
// group has several.
Site Placement::RowOfMember(int kwIndex) const {
  if (CarriesGroupOf(kwIndex)) return CarriedRow();
  if (!Repeats(kwIndex)) return Site::InRow(UsualRow(kwIndex));
  const int firstRow = std::max(NextRowOfGroup(kwIndex, 0), 1);
  return NextRowOfGroup(kwIndex, firstRow) == 0 ? Site::InRow(firstRow) : Site::Unplaceable();
}

Site Placement::LocateLinked(const Entry& entry, const Qualifiers& qualifiers) const {
  const Site owner = qualifiers.link  ? LinkingValue(entry, *qualifiers.link, qualifiers.key)
                     : qualifiers.key ? FindKeyValue(*qualifiers.key, entry)
                                      : Site::At(carried_);
  return owner ? InstanceOf(owner.linkSlot, entry.kwIndex) : owner;
}

Site Placement::LinkingValue(const Entry& entry, const Qualifier& link,
                             const std::optional<Qualifier>& key) const {
  if (LeadsRow(link.kwIndex)) return FindKeyValue(link, entry);
  const KwLinkSlot* carriedSlot = KwLinkSlotAt(carried_.linkSlot);
  const bool inItsRow = carriedSlot && InSameGroup(carriedSlot->owner.kwIndex, link.kwIndex);
  const Site row = key        ? FindKeyValue(*key, entry)
                   : inItsRow ? Site::InRow(carriedSlot->owner.row)
                              : RowOfMember(link.kwIndex);
  return row ? FindLinkingValue(link, row.row, entry) : row;
}

}  // namespace kvw1z
