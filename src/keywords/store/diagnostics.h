// The findings of a check run, as the save stores them.
#pragma once

#include <string>
#include <vector>

#include "platform/kvwkw/kw_pos.h"

namespace kvw1z {

struct ChkDiagItem {
  KwPos pos;  // its keyword index is -1 for a keyword that the dictionary lacks
  int kind = 0;
  int message = 0;
  std::string text;
};

struct Diagnostics {
  std::vector<ChkDiagItem> listA;
  std::vector<ChkDiagItem> listB;  // while it has an item, the status bits show errors
};

}  // namespace kvw1z
