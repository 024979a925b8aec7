/*
 * Measures how much of an entry's text the save would drop, and shortens the stored value to
 * match. A note is only measured against its limit; for other keywords, what was cut in making the
 * stored form is added to what the record has no room for.
 */
#include "keywords/import/cuts.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/body_save.h"
#include "keywords/store/notes.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

size_t NoteCharactersLost(const Entry& entry) {
  return entry.text.size() - std::min(entry.text.size(), kMaxNoteLength);
}

// The checks of the update must read what the save keeps.
size_t CutToKept(const KwDataItem& item) {
  const KeptLengths kept = KeptInRecords(item);
  const size_t lost = (item.value.size() - kept.value) + (item.companion.size() - kept.companion);
  if (lost == 0) return 0;
  KwDataItem& edited = KwEdit(item);
  edited.value.resize(kept.value);
  edited.companion.resize(kept.companion);
  return lost;
}

}  // namespace

std::optional<size_t> KeepWhatTheSaveKeeps(const Entry& entry, const KwDataItem& stored) {
  const bool isNote = GetKeywordDisplayType(entry.kwIndex) == kTypeNote;
  const size_t lost = isNote ? NoteCharactersLost(entry) : entry.stored.cut + CutToKept(stored);
  if (lost == 0) return std::nullopt;
  // A text of 40 characters that lost 3 earlier and 5 here keeps 32. The loss is capped at the
  // text's length, since the unsigned difference would wrap below zero.
  return entry.text.size() - std::min(lost, entry.text.size());
}

}  // namespace kvw1z
