/*
 * Converts older records of a partnership return by a short table of rules, some of which map
 * codes while others number RL-15 slips. The numbering rules want Quebec among the held codes,
 * which PreScanRec has to gather before ConvertRec reaches a slip.
 */
#include "keywords/records/t5013/kw_rdr_t5013.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/rule_table.h"
#include "keywords/records/shared/slip_numbers.h"
#include "platform/kvwutil/kvwutil.h"

namespace kvw1z {
namespace {

// Codes 7 and 8 of 20760 both become 9 under this guard, so the former code cannot be told
// afterwards.
constexpr Guard kRecodedFor2020 = {
    .years = From(2020), .record = UpTo(3330), .program = From(3402)};

const RuleTable<KwRdr> kRules = {
    {20760, kRecodedFor2020, MapValue({{7, 9}, {8, 9}})},
    {{27429, 29023}, kRecodedFor2020, MapCompanion({{1, 15}})},

    // The RL-15 slips from before they had numbers.
    {25100,
     {.years = From(2013), .changedIn = 2712, .heldCode = kQuebecCode},
     NumberSlip(29161, RestOfGroup, GetNextFreeRL15Number)},
    {29125,
     {.years = From(2013), .changedIn = 2712, .value = 1, .heldCode = kQuebecCode},
     NumberSlip(29160, RestOfInstance, GetNextFreeRL15Number)},
};

}  // namespace

void KwRdrT5013::PreScanRec() {
  if (Current().Kw() == kw::Jurisdiction) AddCode(Current().Value());
}

void KwRdrT5013::ConvertRec() { kRules.Apply(*this); }

}  // namespace kvw1z
