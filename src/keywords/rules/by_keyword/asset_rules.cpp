/*
 * Decides which keywords may stand on a row according to its asset class, mostly together with
 * codes or links on the same row. Each predicate gets a Here and is tied to its keyword numbers in
 * kRules. Outside their return types and years the rules let the keyword through, except the one
 * for 28881, which refuses it.
 */
#include <optional>

#include "keywords/rules/by_keyword/tables.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

bool IsCode14With(const Row& row, int codeOf22091) {
  return row.Code(kw::AssetClass) == 14 && row.Code(22091) == codeOf22091;
}

// On a class 14 row, code 2 of 22091 refuses the whole group. With another code, only the keyword
// picked by return type is limited to one per row: a second 28892 on a T2 is refused, a second
// 27867 is not.
bool Applies21320(const Here& at) {
  if (!IsBusinessReturn(From(2022)) || at.row.Code(kw::AssetClass) != 14) return true;
  const bool standsOnce = at.kw == (g_ReturnType == RT_T2 ? 28892 : 29310);
  return at.row.Code(22091) != 2 && !(standsOnce && at.row.Has(at.kw));
}

bool Applies26666(const Here& at) {
  return !IsBusinessReturn(From(2017)) ||
         !at.row.HasCode(kw::AssetClass, g_ReturnType == RT_T5013 ? Codes{1, 17} : Codes{1});
}

bool LinksTo28877(const Row& row, int linkingKw) {
  return AnyOf(row.ValuesWithCode(linkingKw, 2),
               [](const KwDataItem& link) { return Instance(link).Has(28877); });
}

// What one asset class says about 28881; nothing when it leaves that to the row's next code.
std::optional<bool> T2Allows28881(const Row& row, int code) {
  if (IsOneOf(code, {1, 40, 71}) && row.Has(28875)) return true;
  if (IsOneOf(code, {17, 61, 68}) && row.HasAny({28870, 28873}))
    return code == 61 || FilesInQuebec();
  // Class 52 gives a definite answer even when it is false, so the row's later classes are not
  // asked.
  if (code == 52) return LinksTo28877(row, 28876) && FilesInQuebec();
  return std::nullopt;
}

// Unlike on a T2, class 17 needs only 29309 here, and class 61 depends on filing in Quebec.
std::optional<bool> T5013Allows28881(const Row& row, int code) {
  if (IsOneOf(code, {1, 17, 40, 71}) && row.Has(29309)) return true;
  if (IsOneOf(code, {61, 68, 79}) && row.HasAny({29291, 29314})) return FilesInQuebec();
  if (code == 52) return LinksTo28877(row, 29315) && FilesInQuebec();
  return std::nullopt;
}

bool Applies28881(const Here& at) {
  if (!IsReturn(RT_T2, From(2018)) && !IsReturn(RT_T5013, From(2019))) return false;
  const auto allows = g_ReturnType == RT_T2 ? T2Allows28881 : T5013Allows28881;
  // The first class with an answer decides, so the order of values matters. On a T2 row with class
  // 1, no 28875, then class 61 with 28870, the first leaves it open and the second allows.
  for (const KwDataItem& value : at.row.Values(kw::AssetClass))
    if (const std::optional<bool> answer = allows(at.row, value.Code())) return *answer;
  return false;
}

constexpr KeywordRule kRules[] = {
    {{21095, 21125, 21290, 28872, 28874, 29317},
     [](const Here& at) { return !IsBusinessReturn(From(2022)) || !IsCode14With(at.row, 1); }},
    {{21320, 27867, 27871, 28175, 28513, 28892, 29310, 29460}, Applies21320},
    {{26666}, Applies26666},
    {{28881}, Applies28881},
    {{29549},
     [](const Here& at) { return !IsReturn(RT_T2, From(2023)) || !IsCode14With(at.row, 2); }},
    {{29642},
     [](const Here& at) { return !IsBusinessReturn(From(2023)) || !IsCode14With(at.row, 1); }},
};

}  // namespace

KeywordRules AssetRules() { return kRules; }

}  // namespace kvw1z
