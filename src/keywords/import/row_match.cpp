#include "keywords/import/row_match.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "keywords/import/keyword_traits.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "sdk/text/intervals.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxCandidates = 1000;

bool IsKeyByValue(int kwIndex) {
  return IsOneOf(GetKeywordDisplayType(kwIndex), {kTypeText, kTypeCode, 3, 7});
}

bool IsKeyByCompanion(int kwIndex) {
  return IsOneOf(GetKeywordDataType(kwIndex), {kTypeText, kTypeCode, 3});
}

// As the next load will read it, so that a value which is sent again without its code is found.
std::string_view CompanionKey(int kwIndex, std::string_view value, std::string_view companion) {
  const bool lacksCode = companion.empty() && !value.empty();
  return lacksCode && GetKeywordDataType(kwIndex) == kTypeCode ? kImpliedCode : companion;
}

// From the end, where the names and numbers of slips tend to differ.
bool IsSameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin(), [](char x, char y) {
           return ToUpper(x) == ToUpper(y);
         });
}

std::vector<int> Without(const std::vector<int>& places, const std::vector<int>& others) {
  std::vector<int> rest;
  std::ranges::set_difference(places, others, std::back_inserter(rest));
  return rest;
}

// Narrows down the places that fit a slip: the rows of a group, or the sub-rows within one row.
class Matcher {
 public:
  // Row 0 asks for rows.
  Matcher(const Entry& first, int row) : first_(first), row_(row) {}

  RowMatch Match(EntriesFrom entries);

 private:
  bool BelongsToSlip(const Entry& entry) const;
  bool IsKey(const Entry& entry) const;
  int PlaceOf(const KwPos& item) const;
  std::vector<int> PlacesWhere(const Entry& key, bool equal) const;
  void Narrow(const Entry& key);
  bool IsTaken(int place) const;

  const Entry& first_;
  const int row_;
  bool hadKeys_ = false;
  std::vector<int> candidates_;
};

bool Matcher::BelongsToSlip(const Entry& entry) const {
  if (!entry.IsRecognized()) return true;
  if (entry.IsQualified()) return false;
  if (entry.kwIndex == first_.kwIndex) return entry.column != 0;
  return IsLinked(entry.kwIndex) || (row_ == 0 && InSameGroup(entry.kwIndex, first_.kwIndex));
}

bool Matcher::IsKey(const Entry& entry) const {
  if (entry.column != 0 || ValuesOfIndex(entry.kwIndex).empty()) return false;
  if (&entry != &first_ && AttrOf(entry.kwIndex).Has(kFlagSubRows)) return false;
  return IsKeyByValue(entry.kwIndex) || IsKeyByCompanion(entry.kwIndex);
}

// A linked value counts for its linking value. 0 for one outside the places in question.
int Matcher::PlaceOf(const KwPos& item) const {
  const KwLinkSlot* slot = item.linkSlot != 0 ? KwLinkSlotAt(item.linkSlot) : nullptr;
  const KwPos& value = slot != nullptr && IsLinked(item.kwIndex) ? slot->owner : item;
  if (row_ == 0) return InSameGroup(value.kwIndex, first_.kwIndex) ? value.row : 0;
  return value.kwIndex == first_.kwIndex && value.row == row_ ? value.subRow : 0;
}

// The places of the key's main values that equal the entry's, or of those that differ; ascending.
// An empty default is neither.
std::vector<int> Matcher::PlacesWhere(const Entry& key, bool equal) const {
  const bool byValue = IsKeyByValue(key.kwIndex);
  const auto keyOf = [&](const auto& texts) -> std::string_view {
    return byValue ? texts.value : CompanionKey(key.kwIndex, texts.value, texts.companion);
  };
  const std::string_view wanted = keyOf(key.stored);
  std::vector<int> places;
  for (const KwDataItem& item : ValuesOfIndex(key.kwIndex))
    if (IsSameKey(keyOf(item), wanted) == equal && item.column == 0 && !item.value.empty())
      if (const int place = PlaceOf(item)) places.push_back(place);
  if (IsLinked(key.kwIndex)) std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

// The first key names the candidates. A later one rules out those that hold only other values.
void Matcher::Narrow(const Entry& key) {
  std::vector<int> equal = PlacesWhere(key, true);
  if (std::exchange(hadKeys_, true)) {
    candidates_ = Without(candidates_, Without(PlacesWhere(key, false), equal));
    return;
  }
  equal.resize(std::min(equal.size(), kMaxCandidates));
  candidates_ = std::move(equal);
}

// A slip that begins with an amount is not the one that this request has just put into the row:
// two employments in one province have the same keys.
bool Matcher::IsTaken(int place) const {
  if (row_ != 0 || first_.Deletes() || IsKey(first_)) return false;
  const KwDataItem* head = KwNodeAtPos({first_.kwIndex, place});
  return head != nullptr && head->state == ValueState::kImported;
}

// Once a single candidate is left, only one more text, such as the payer's name, can rule it out.
RowMatch Matcher::Match(EntriesFrom entries) {
  bool allAreKeys = true;
  for (const Entry& entry : entries) {
    if (&entry != &first_ && !BelongsToSlip(entry)) break;
    const bool singledOut = candidates_.size() == 1;
    if (singledOut && CodeNamesRow(first_.kwIndex)) break;
    if (!IsKey(entry)) {
      allAreKeys = false;
    } else if (!singledOut || GetKeywordDisplayType(entry.kwIndex) == kTypeText) {
      Narrow(entry);
      if (singledOut || candidates_.empty()) break;
    }
  }
  const bool found =
      candidates_.size() == 1 ? !IsTaken(candidates_.front()) : allAreKeys && !candidates_.empty();
  return {hadKeys_, found ? candidates_.front() : 0, std::move(candidates_)};
}

}  // namespace

int RowMatch::CandidateAfter(int lastPlace) const {
  const auto next = std::ranges::upper_bound(candidates, lastPlace);
  return next != candidates.end() ? *next : 0;
}

RowMatch KwMatchRowByKeys(EntriesFrom entries) {
  return Matcher(entries.front(), 0).Match(entries);
}

RowMatch KwMatchInstanceByKeys(EntriesFrom entries, int row) {
  return Matcher(entries.front(), row).Match(entries);
}

}  // namespace kvw1z
