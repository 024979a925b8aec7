#include "keywords/import/row_match.h"

#include <algorithm>

#include "keywords/import/keyword_traits.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxCandidates = 1000;

bool IsAnyOf(int type, std::initializer_list<int> types) {
  return std::ranges::find(types, type) != types.end();
}

bool IsKeyByValue(int kwIndex) {
  return IsAnyOf(GetKeywordDisplayType(kwIndex), {kTypeText, kTypeCode, 3, 7});
}

bool IsKeyByCompanion(int kwIndex) {
  return IsAnyOf(GetKeywordDataType(kwIndex), {kTypeText, kTypeCode, 3});
}

// Narrows down the places that fit a slip: the rows of a group, or the sub-rows within one row.
class Matcher {
 public:
  // Row 0 asks for rows.
  Matcher(const Entry& first, int row) : first_(first), row_(row) {}

  RowMatch Match(EntriesFrom entries);

 private:
  // What a place holds of one key. It is enough that one of its values is equal.
  enum class Holds : char { kNothing, kOther, kEqual };

  bool BelongsToSlip(const Entry& entry) const;
  bool IsKey(const Entry& entry) const;
  int PlaceOf(const KwPos& value) const;
  std::vector<Holds> Compare(const Entry& key) const;
  void Narrow(const Entry& key);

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

// 0 for a value that lies outside the places in question.
int Matcher::PlaceOf(const KwPos& value) const {
  if (row_ == 0) return InSameGroup(value.kwIndex, first_.kwIndex) ? value.row : 0;
  return value.kwIndex == first_.kwIndex && value.row == row_ ? value.subRow : 0;
}

// Indexed by place. A value of a linked group counts for the place of its linking value.
std::vector<Matcher::Holds> Matcher::Compare(const Entry& key) const {
  const bool byValue = IsKeyByValue(key.kwIndex);
  const bool isLinked = IsLinked(key.kwIndex);
  const std::string_view wanted = byValue ? key.stored.value : key.stored.companion;
  const int lastPlace =
      row_ == 0 ? KwGroupMaxRow(first_.kwIndex) : KwMaxSubRow(first_.kwIndex, row_);
  std::vector<Holds> holds(lastPlace + 1, Holds::kNothing);
  for (const KwDataItem& item : ValuesOfIndex(key.kwIndex)) {
    const KwLinkSlot* slot = isLinked ? KwLinkSlotAt(item.linkSlot) : nullptr;
    const int place = PlaceOf(slot != nullptr ? slot->owner : item);
    if (item.column != 0 || place < 1 || place > lastPlace) continue;
    const bool equal = EqualsIgnoringCase(byValue ? item.value : item.companion, wanted);
    holds[place] = std::max(holds[place], equal ? Holds::kEqual : Holds::kOther);
  }
  return holds;
}

// The first key names the candidates; a later one rules out those that hold something else.
void Matcher::Narrow(const Entry& key) {
  const std::vector<Holds> holds = Compare(key);
  if (hadKeys_) {
    std::erase_if(candidates_, [&](int place) { return holds[place] == Holds::kOther; });
    return;
  }
  hadKeys_ = true;
  for (size_t place = 1; place < holds.size() && candidates_.size() < kMaxCandidates; ++place)
    if (holds[place] == Holds::kEqual) candidates_.push_back(static_cast<int>(place));
}

// Once a single candidate is left, only one more text, such as the payer's name, can rule it out.
RowMatch Matcher::Match(EntriesFrom entries) {
  bool allAreKeys = true;
  for (const Entry& entry : entries) {
    if (&entry != &first_ && !BelongsToSlip(entry)) break;
    const bool singledOut = candidates_.size() == 1;
    if (!IsKey(entry)) {
      allAreKeys = false;
    } else if (!singledOut || GetKeywordDisplayType(entry.kwIndex) == kTypeText) {
      Narrow(entry);
      if (singledOut || candidates_.empty()) break;
    }
  }
  const bool found = candidates_.size() == 1 || (allAreKeys && !candidates_.empty());
  return {hadKeys_, found ? candidates_.front() : 0};
}

}  // namespace

RowMatch KwMatchRowByKeys(EntriesFrom entries) {
  return Matcher(entries.front(), 0).Match(entries);
}

RowMatch KwMatchInstanceByKeys(EntriesFrom entries, int row) {
  return Matcher(entries.front(), row).Match(entries);
}

}  // namespace kvw1z
