// What an entry does within its row: it stores a value, deletes some, or leaves them as they are.
#pragma once

#include <string_view>

#include "keywords/import/entry.h"
#include "keywords/import/site.h"
#include "keywords/store/value.h"

namespace kvw1z {

struct RowUpdate {
  enum class Outcome {
    kStored,
    kDeleted,
    kPassedOver,  // the entry changes nothing, for the reason given
    kRefused,     // the stored record has no place for it
  };

  Outcome outcome;
  KwPos pos;  // of the value that was stored or kept; else where it would have stood
  bool keepsJurisdictions = false;  // the stored value leaves the jurisdiction set as it is
  // Of an entry passed over, or of a deletion that kept a marked value; empty when the client is
  // as it asks.
  std::string_view why = {};
  const KwDataItem* stored = nullptr;  // the value stored, as it stands until the store changes
};

RowUpdate UpdateRow(const Entry& entry, const Site& site);

}  // namespace kvw1z
