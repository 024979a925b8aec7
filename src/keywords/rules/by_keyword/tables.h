// The rules of single keywords, by what they ask. No keyword has more than one.
#pragma once

#include <array>

#include "keywords/rules/by_keyword/vocabulary.h"

namespace kvw1z {

KeywordRules RowRules();         // what else stands in the keyword's row
KeywordRules YearRules();        // the same, in some tax years or return types only
KeywordRules ReturnRules();      // what stands anywhere in the return
KeywordRules LinkRules();        // its own instance, and the row that owns it
KeywordRules InstanceRules();    // what other linked instances hold
KeywordRules OccurrenceRules();  // where the keyword stands already
KeywordRules FactRules();        // dates, age, jurisdictions, the partner and files
KeywordRules AssetRules();       // the codes of an asset row, under 21050

inline auto AllKeywordRules() {
  return std::array{RowRules(),      YearRules(),       ReturnRules(), LinkRules(),
                    InstanceRules(), OccurrenceRules(), FactRules(),   AssetRules()};
}

}  // namespace kvw1z
