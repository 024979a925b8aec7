// The KEY(code)/ and LINK(code)/ of a specifier, which name a row and a linked instance.
#pragma once

#include <optional>

#include "keywords/import/entry.h"
#include "keywords/import/site.h"

namespace kvw1z {

struct Qualifier {
  int kwIndex = 0;
  int code = 0;
};

struct Qualifiers {
  std::optional<Qualifier> key;
  std::optional<Qualifier> link;
};

// Nothing when the entry's keyword cannot be reached through them.
std::optional<Qualifiers> ReadQualifiers(const Entry& entry);

// These give the site of the value that a qualifier names. A missing value is created, unless the
// entry deletes.
Site FindKeyValue(const Qualifier& key, const Entry& entry);
Site FindLinkingValue(const Qualifier& link, int row, const Entry& entry);

}  // namespace kvw1z
