// Words and lines of plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvw1z {

// The stretches between the separators, empty ones too; one at least.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The text behind its first word and the blanks around that word.
std::string_view SkipWord(std::string_view text);

// Whether the word is, in any case, one of those in a list separated by blanks.
bool IsWordInList(std::string_view word, std::string_view list);

// Breaks lines by turning the blank before a word that would pass the width into a CR. A word
// longer than the width is left whole.
std::string WrapText(std::string text, size_t width);

}  // namespace kvw1z
