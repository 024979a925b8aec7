#include "keywords/import/row_match.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "keywords/import/keyword_traits.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/code_pages.h"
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
           return AnsiToUpper(x) == AnsiToUpper(y);
         });
}

// What a place holds under a key: no value, only other values than the entry's, or the same.
enum Likeness : uint8_t { kUnknown, kOther, kSame };

// Narrows down the places that fit a slip: the rows of a group, or the sub-rows within one row.
class Matcher {
 public:
  // Row 0 asks for rows.
  Matcher(const Entry& first, int row) : first_(first), row_(row) {}

  RowMatch Match(EntriesFrom entries);

 private:
  bool BelongsToSlip(const Entry& entry) const;
  bool IsKey(const Entry& entry) const;
  int PlaceOfLinked(const KwPos& item) const;
  std::vector<Likeness> LikenessTo(const Entry& key) const;
  void Narrow(const Entry& key);
  bool IsTaken(int place) const;
  bool HasOnlyKeys(EntriesFrom entries) const;

  const Entry& first_;
  const int row_;
  const int lastPlace_ =
      row_ == 0 ? KwGroupMaxRow(first_.kwIndex) : KwMaxSubRow(first_.kwIndex, row_);
  bool hadKeys_ = false;
  std::vector<int> candidates_;
};

bool Matcher::BelongsToSlip(const Entry& entry) const {
  if (!entry.IsRecognized()) return true;
  if (entry.IsQualified()) return false;
  if (entry.kwIndex == first_.kwIndex) return entry.column != 0;
  return IsLinked(entry.kwIndex) || (row_ == 0 && InSameGroup(entry.kwIndex, first_.kwIndex));
}

// An empty text deletes, and so says nothing about which slip it belongs to.
bool Matcher::IsKey(const Entry& entry) const {
  if (entry.column != 0 || ValuesOfIndex(entry.kwIndex).empty()) return false;
  if (&entry != &first_ && (entry.Deletes() || AttrOf(entry.kwIndex).Has(kFlagSubRows)))
    return false;
  return IsKeyByValue(entry.kwIndex) || IsKeyByCompanion(entry.kwIndex);
}

// A linked value counts for its linking value. 0 for one outside the places in question.
int Matcher::PlaceOfLinked(const KwPos& item) const {
  const KwLinkSlot* slot = KwLinkSlotAt(item.linkSlot);
  if (slot == nullptr) return 0;
  const KwPos& owner = slot->owner;
  if (row_ == 0) return InSameGroup(owner.kwIndex, first_.kwIndex) ? owner.row : 0;
  return owner.kwIndex == first_.kwIndex && owner.row == row_ ? owner.subRow : 0;
}

// By place, for the key's main values. An empty default says nothing.
std::vector<Likeness> Matcher::LikenessTo(const Entry& key) const {
  const bool linked = IsLinked(key.kwIndex);
  const bool byValue = IsKeyByValue(key.kwIndex);
  const auto keyOf = [&](const auto& texts) -> std::string_view {
    return byValue ? texts.value : CompanionKey(key.kwIndex, texts.value, texts.companion);
  };
  const std::string_view wanted = keyOf(key.stored);
  std::vector<Likeness> places(lastPlace_ + 1);
  for (const KwDataItem& item :
       linked || row_ == 0 ? ValuesOfIndex(key.kwIndex) : ValuesOfIndexInRow(key.kwIndex, row_)) {
    const int place = linked ? PlaceOfLinked(item) : row_ == 0 ? item.row : item.subRow;
    if (place > lastPlace_ || item.column != 0 || item.value.empty() || places[place] == kSame)
      continue;
    places[place] = IsSameKey(keyOf(item), wanted) ? kSame : kOther;
  }
  return places;
}

// The first key names the candidates. A later one rules out those that hold only other values.
void Matcher::Narrow(const Entry& key) {
  const std::vector<Likeness> places = LikenessTo(key);
  if (std::exchange(hadKeys_, true)) {
    std::erase_if(candidates_, [&](int place) { return places[place] == kOther; });
    return;
  }
  for (int place = 1; place <= lastPlace_ && candidates_.size() < kMaxCandidates; ++place)
    if (places[place] == kSame) candidates_.push_back(place);
}

// A slip that begins with an amount is not the one that this request has just put into the row:
// two employments in one province have the same keys.
bool Matcher::IsTaken(int place) const {
  if (row_ != 0 || first_.Deletes() || IsKey(first_)) return false;
  const KwDataItem* head = KwNodeAtPos({first_.kwIndex, place});
  return head != nullptr && head->state == ValueState::kImported;
}

bool Matcher::HasOnlyKeys(EntriesFrom entries) const {
  for (const Entry& entry : entries) {
    if (&entry != &first_ && !BelongsToSlip(entry)) break;
    if (!IsKey(entry)) return false;
  }
  return true;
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
  return {hadKeys_, HasOnlyKeys(entries), found ? candidates_.front() : 0, std::move(candidates_)};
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
