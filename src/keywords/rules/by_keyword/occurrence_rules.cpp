/*
 * Limits how often a keyword may occur: once in the return, once among a group of keywords, or
 * once among rows of certain kinds. Most of the checks ask whether a value stands on a row other
 * than the position's own, so a value already in place does not block itself. What kind a row is
 * comes from the code of a keyword that depends on the return type. Others ask whether the keyword
 * exists at all, or count its values.
 */
#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/by_keyword/tables.h"

namespace kvw1z {
namespace {

// A second value on the same row goes unnoticed, since only row numbers are compared.
bool StandsElsewhere(const Here& at, int kwNo) {
  return AnyOf(Values(kwNo), [&](const KwDataItem& value) { return value.row != at.pos.row; });
}

bool IsOnlyRow(const Here& at) { return !StandsElsewhere(at, at.kw); }

// The keywords share one row: a value of any of them on another row refuses them all here.
bool IsOnlyRowOf(const Here& at, std::initializer_list<int> kwNos) {
  return std::ranges::none_of(kwNos, [&](int kwNo) { return StandsElsewhere(at, kwNo); });
}

// The keyword whose code tells what kind of row this is.
int RowKindKw() {
  if (g_ReturnType == RT_T1) return 13552;
  return g_ReturnType == RT_T3 ? 30076 : 26370;
}

bool StandsElsewhereIn(const Here& at, const Codes& kinds) {
  return AnyOf(Values(at.kw), [&](const KwDataItem& value) {
    return value.row != at.pos.row && kinds.Contains(Row(value).Code(RowKindKw()));
  });
}

// Of the rows of these kinds, one alone may have the keyword.
bool IsOnceIn(const Here& at, const Codes& kinds) {
  return !kinds.Contains(at.row.Code(RowKindKw())) || !StandsElsewhereIn(at, kinds);
}

Codes KindsLike1() { return g_TaxYear >= 2021 ? Codes{1, 5, 8} : Codes{1, 5}; }

// Kinds 3 and 4 are tested apart, so one row of each may have the keyword. The group around kind 1
// is not limited on a T1.
bool IsOncePerKind(const Here& at) {
  return (g_ReturnType == RT_T1 || IsOnceIn(at, KindsLike1())) && IsOnceIn(at, 3) &&
         IsOnceIn(at, 4);
}

bool Applies26086(const Here& at) {
  return g_TaxYear < 2017 || (IsOnlyRow(at) && (!KwExists(26085) || KwCode(26085) == 2));
}

bool Applies27281(const Here& at) {
  // KwExists has no exception for the position's own row, unlike IsOnlyRow.
  return Between(2003, 2011).Contains(g_TaxYear) ? !KwExists(27281) : at.underController;
}

bool Applies27331(const Here& at) {
  // The two keywords exclude each other as well as a second value of themselves, because both
  // rules run this same test.
  return !KwExists(27331) && !KwExists(27346) && (g_TaxYear < 2016 || !at.row.HasCode(27335, 1));
}

// On a T5013 from 2015 kind 3 is not limited; otherwise the usual limits per kind hold.
bool Applies27366(const Here& at) {
  if (!IsReturn(RT_T5013, From(2015))) return IsOncePerKind(at);
  const auto repeatsIn = [&](const Codes& kinds) {
    return at.row.HasCode(26370, kinds) && StandsElsewhereIn(at, kinds);
  };
  return !repeatsIn(KindsLike1()) && !repeatsIn(4);
}

bool Applies28520(const Here& at) {
  return IsOnlyRow(at) && (!IsReturn(RT_T5013, From(2015)) || at.row.HasCode(26370, {1, 5}));
}

// Both the single row and the code are demanded only on a T2 from 2017; other returns are not
// restricted.
bool IsOnlyT2RowWith(const Here& at, int kwNo, const Codes& codes) {
  return !IsReturn(RT_T2, From(2017)) || (IsOnlyRow(at) && at.row.HasCode(kwNo, codes));
}

bool HasRoomForMore(const Here& at) {
  // The form's switch serves as the largest number of values. With a switch of 3, two existing
  // values leave room and three do not. std::ssize keeps the comparison signed.
  return std::ssize(Values(at.kw)) < FormOf(at.pos.kwIndex).formSwitch;
}

// clang-format off
constexpr KeywordRule kRules[] = {
    {{15834, 15835, 30708}, IsOncePerKind},
    {{25282, 26079, 26085, 27529, 28084},
     [](const Here& at) { return g_TaxYear < 2017 || IsOnlyRow(at); }},
    {{26086}, Applies26086},
    {{26971, 27886, 28124, 28158, 28397, 28521, 28522, 28820, 28821, 28826, 28827, 29176, 30370,
      30707, 30710, 30724},
     IsOnlyRow},
    {{27076, 28178, 28484, 28634},
     [](const Here& at) { return IsOnlyRowOf(at, {27076, 28178, 28484, 28634}); }},
    {{27281}, Applies27281},
    {{27331, 27346}, Applies27331},
    {{27366, 28519}, Applies27366},
    {{27600, 28931}, [](const Here& at) { return g_ReturnType != RT_T2 || IsOnceIn(at, 3); }},
    {{27786, 27806, 27807, 28515}, [](const Here& at) { return !KwExists(at.kw); }},
    {{27812, 28313, 28314, 28819},
     [](const Here& at) {
       // Before 2017 the four keywords may stand on different rows.
       return g_TaxYear < 2017 || IsOnlyRowOf(at, {27812, 28313, 28314, 28819});
     }},
    {{28378, 28379, 28963, 28964, 31159, 31180},
     [](const Here& at) { return g_ReturnType == RT_T1 || IsOnceIn(at, {1, 5, 8}); }},
    {{28520, 29296}, Applies28520},
    {{28800}, [](const Here& at) { return IsOnlyT2RowWith(at, 26570, {6, 8, 9}); }},
    {{28801}, [](const Here& at) { return IsOnlyT2RowWith(at, 26370, KindsLike1()); }},
    {{29068, 29070, 29071, 29072, 29073},
     [](const Here& at) { return g_TaxYear < 2024 || IsOnlyRow(at); }},
    {{29069},
     [](const Here& at) { return g_TaxYear < 2024 || (IsOnlyRow(at) && !KwHasCode(29068, 1)); }},
    {{29508, 29509}, HasRoomForMore},
};
// clang-format on

}  // namespace

KeywordRules OccurrenceRules() { return kRules; }

}  // namespace kvw1z
