/*
 * Decides whether a keyword applies at a position. KwApplicabilityRule lets keywords outside a
 * group through, sends ordinary ones to their entry in the by_keyword tables, and puts lines that
 * hang on a yes/no answer to their controller first. The own rule of such a line is asked only
 * after the controller allows it, and only where KeepsOwnRule says so.
 */
#include "keywords/rules/keyword_rules.h"

#include <unordered_map>

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/by_keyword/tables.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

using RuleIndex = std::unordered_map<int, const KeywordRule*>;

RuleIndex IndexRules() {
  RuleIndex index;
  // The first entry for a keyword wins; emplace ignores a second one without notice.
  for (const KeywordRules table : AllKeywordRules())
    for (const KeywordRule& rule : table)
      for (const int kwNo : rule.keywords) index.emplace(kwNo, &rule);
  return index;
}

bool OwnRuleAllows(const KwPos& pos, bool underController) {
  // Built once, at the first call. A keyword without an entry applies.
  static const RuleIndex kIndex = IndexRules();
  const auto found = kIndex.find(AttrOf(pos.kwIndex).kwNo);
  return found == kIndex.end() || found->second->applies(Here(pos, underController));
}

bool IsYesNoList(int listNo) {
  if (IsT2OrT5013()) return listNo == 5 || listNo == 18 || listNo == 38;
  return listNo == 9 || listNo == 189 || (g_ReturnType == RT_T3 && listNo == 306);
}

// The nearest yes/no keyword above it in its group; without one, the keyword before the group.
int SearchController(int kwIndex) {
  const int first = GetGroupFirstIndex(kwIndex);
  int index = kwIndex - 1;
  while (index >= first && !IsYesNoList(AttrOf(index).codeList)) --index;
  // Without a controller this is one below the group's first index: in a group from 40, the result
  // is 39. ControllerAllows recognises that and lets the line through.
  return index;
}

bool ControllerAllows(const KwPos& pos, int controller) {
  if (controller < GetGroupFirstIndex(pos.kwIndex)) return true;
  const KwDataItem* answer = KwNodeAtPos({.kwIndex = controller, .row = pos.row});
  // No answer counts as not yes, so it opens the lines of kKindIfNo and closes those of
  // kKindIfYes.
  const bool isYes = answer && answer->Number() == 1;
  return isYes == (AttrOf(pos.kwIndex).Kind() == kKindIfYes);
}

// For most lines, the controller has the last word. These answer to their own rule as well.
bool KeepsOwnRule(int kwNo, int controller) {
  if (IsReturn(RT_T1, From(2007)) && AttrOf(controller).GroupId() == 1) return true;
  switch (kwNo) {
    case 14511: return IsReturn(RT_T1, From(2007));
    case 16242: return IsPersonOrTrustReturn(From(2017));
    case 16299: return IsReturn(RT_T1, From(2017));
    case 26079:
    case 26086: return IsReturn(RT_T2, From(2017));
    case 31020: return IsReturn(RT_T3, From(2018));
    case 13579:
    case 13759:
    case 31077:
    case 31078:
    case 31079: return IsPersonOrTrustReturn(From(2019));
    case 16617: return IsReturn(RT_T1, From(2023));
    case 27786: return IsBusinessReturn(From(2023));
    case 29069:
    case 29071:
    case 29072:
    case 29073: return IsReturn(RT_T2, From(2024));
    case 27600: return IsReturn(RT_T2, From(2025));
    default: return false;
  }
}

}  // namespace

bool KwApplicabilityRule(const KwPos& pos) {
  const KwAttr& attr = AttrOf(pos.kwIndex);
  if (!attr.InGroup() || attr.Kind() == kKindNone) return true;
  if (attr.Kind() != kKindIfYes && attr.Kind() != kKindIfNo)
    return OwnRuleAllows(pos, /*underController=*/false);
  const int controller = SearchController(pos.kwIndex);
  if (!ControllerAllows(pos, controller)) return false;
  // The flag tells the rule that the controller has agreed, which some rules accept as enough.
  return !KeepsOwnRule(attr.kwNo, controller) || OwnRuleAllows(pos, /*underController=*/true);
}

}  // namespace kvw1z
