// One keyword entry of an update request.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "keywords/import/value_format.h"
#include "platform/kvwflat/value_text.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/kvwkw/specifier.h"

namespace kvw1z {

// Its views point into the request.
struct Entry : QualifiedKeyword_t {
  std::string_view specifier;
  int kwIndex = -1;  // -1 when the specifier is not recognized
  std::string_view text;
  ValueTexts stored;
  bool insert = false;
  bool replacesMarked = false;

  bool IsRecognized() const { return kwIndex >= 0; }
  bool IsQualified() const { return keyKw != 0 || linkKw != 0; }
  // The save keeps no value whose stored form is empty, so such an entry deletes, also when it
  // was sent as blanks, or as the mark alone, which would mark an empty value.
  bool Deletes() const { return WithoutMark(stored.value).empty(); }

  // The code of the specifier, or else the one in the text.
  int OwnCode() const;
};

// An entry, and after it the rest of its request.
using EntriesFrom = std::span<const Entry>;

Entry MakeEntry(std::string_view specifier, std::string_view text, bool insert);

// The children of a KEYWORDS element, in document order.
std::vector<Entry> ReadEntries(const FM_XMLNode& keywords);

}  // namespace kvw1z
