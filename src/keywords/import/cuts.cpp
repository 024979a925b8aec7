#include "keywords/import/cuts.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/import/occurrences.h"
#include "keywords/records/body_save.h"
#include "keywords/store/notes.h"

namespace kvw1z {
namespace {

size_t CharactersLost(const Entry& entry, const KwDataItem& item) {
  if (GetKeywordDisplayType(entry.kwIndex) == kTypeNote)
    return entry.text.size() - std::min(entry.text.size(), kMaxNoteLength);
  const KeptLengths kept = KeptInRecords(item);
  return entry.stored.cut + (item.value.size() - kept.value) +
         (item.companion.size() - kept.companion);
}

}  // namespace

std::optional<size_t> CharactersKept(const Entry& entry, const KwPos& pos) {
  const KwDataItem* item = OccurrenceAt(pos);
  const size_t lost = item != nullptr ? CharactersLost(entry, *item) : 0;
  if (lost == 0) return std::nullopt;
  return entry.text.size() - std::min(lost, entry.text.size());
}

}  // namespace kvw1z
