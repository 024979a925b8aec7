// The text of a note lives in a paragraph of the member's data, outside the value store. A value of
// a note keyword names its paragraph by number; so does the note number of any other value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keywords/store/value.h"

namespace kvw1z {

class CFamMemAllData;

// Whose paragraphs are meant. Without a member, no note is written or released.
struct NoteCtx {
  CFamMemAllData* member = nullptr;
  int plan = 0;
};

inline NoteCtx g_NoteCtx;

// A note keeps this many characters of the text that it is given.
inline constexpr size_t kMaxNoteLength = 9999;

// Writes the keyword's paragraph `instance`, or a new one for instance 0. Gives the value text that
// stands for it: its number and its title. Nothing when there is no such paragraph to be had.
std::optional<std::string> NoteSetText(int kwIndex, int instance, std::string_view text);

// The characters, each once, that a note of the text holds as blanks, as its paragraphs reserve
// them: ¢, £, ° and ø.
std::string NoteBlankedCharacters(std::string_view text);

// For a stored value that is about to go: its paragraphs are deleted, unless another
// value of the keyword refers to the same number.
void KwReleaseNote(const KwDataItem& item);

// When the keyword's first value is empty, removes its value in row 1, with its note.
void KwRemoveEmptyValue(int kwNo);

}  // namespace kvw1z
