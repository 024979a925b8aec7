// How much of an entry's text the client keeps. The stored form of a value, its record, a field of
// the permanent header and a note each have a room of their own, and a text that does not fit
// loses its end.
#pragma once

#include <optional>

#include "keywords/import/entry.h"
#include "keywords/store/value.h"

namespace kvw1z {

// Cuts the value that the entry stored to what the member's records keep of it, and gives the
// characters of the entry's text that are kept; nothing when all of them are.
std::optional<size_t> KeepWhatTheSaveKeeps(const Entry& entry, const KwDataItem& stored);

}  // namespace kvw1z
