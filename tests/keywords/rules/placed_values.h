#pragma once

#include <vector>

#include "keywords/rules/jurisdictions.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"

namespace kvw1z {

struct PlacedValue {
  int kw;
  const char* text;
  int row = 1;
  const char* companion = "";
  int linkSlot = 0;  // the linking values get their slots in order, from 1
};

// Makes these the only values, whether or not they apply, and builds the jurisdiction set.
inline void PlaceValues(const std::vector<PlacedValue>& values) {
  KwTableClear();
  ClientCtxReset();
  for (const PlacedValue& value : values) {
    KwPos pos = PosOf(value.kw, value.row);
    pos.linkSlot = value.linkSlot;
    KwInsert(KwNewItem(pos, value.text, value.companion));
  }
  ComputeJurisdictionSet();
}

}  // namespace kvw1z
