// What the text of a request becomes in the value store.
#pragma once

#include <string>
#include <string_view>

#include "keywords/store/value.h"
#include "platform/kvwkw/specifier.h"

namespace kvw1z {

struct ValueTexts {
  std::string value;
  std::string companion;
  size_t cut = 0;  // characters of the text that found no room in them
  // Where the value, without its mark, or the companion was read as a plain number as it took its
  // stored form: the refusal of what was sent need not read it again.
  bool valueIsPlainNumber = false;
  bool companionIsPlainNumber = false;
};

// The stored form of a text for the keyword, code and column of a specifier. A keyword with a
// companion takes "<value> <companion>", or its code from the specifier; where the value is the
// code, "<companion> <value>" too.
ValueTexts StoredFormOf(const QualifiedKeyword_t& place, std::string_view text);

// SINs, postal codes, telephone numbers and dates get their separators, and amounts in groups of
// three digits lose the blanks between them; at most 255 characters.
ValueTexts FormatImportValue(std::string_view text, int kwIndex);

// A value that says nothing but its code.
ValueTexts BareCode(int kwIndex, int code);

// The code by which a specifier names a value.
int SpecifierCodeOf(int kwIndex, std::string_view value, std::string_view companion);
int SpecifierCodeOf(const KwDataItem& item);

}  // namespace kvw1z
