/*
 * Tests the keyword itself first, then, for a keyword in a group, its row, and last the limits of
 * a reduced return; the first refusal ends the test.
 */
#include "keywords/rules/applicability.h"

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/jurisdictions.h"
#include "keywords/rules/keyword_rules.h"
#include "keywords/rules/reduced_return.h"
#include "keywords/rules/selectors.h"

namespace kvw1z {
namespace {

bool RowAllows(const KwPos& pos) {
  return SelectorAllows(pos) && LinkedOptionAllows(pos) && KwApplicabilityRule(pos);
}

}  // namespace

bool KwIsAvailable(int kwIndex) {
  // The index test stands first so that the lookups after it are not reached with 0 or less.
  return kwIndex > 0 && FormOf(kwIndex).IsOn() && IsCurrentKw(kwIndex) &&
         KwInJurisdictionSet(kwIndex);
}

bool PosIsApplicable(const KwPos& pos) {
  if (!KwIsAvailable(pos.kwIndex)) return false;
  if (AttrOf(pos.kwIndex).InGroup() && !RowAllows(pos)) return false;
  return !IsReducedReturn() || IsReducedModeKeyword(pos.kwIndex, /*strict=*/true);
}

}  // namespace kvw1z
