/*
 * Decides whether keywords in a linked instance apply, mainly from codes on the row of the value
 * that owns the instance, and in part from codes beside that owner or in the instance itself. The
 * GoesBy helpers hold conditions shared by related keywords, and kRules supplies the codes that
 * differ. Helpers differ in direction: for some the listed codes rule a line out, for others they
 * are required. A new row in the table therefore has to be checked against the helper's body.
 */
#include "keywords/dictionary/dictionary.h"
#include "keywords/rules/by_keyword/tables.h"

namespace kvw1z {
namespace {

// The owner carries a dictionary index, not a keyword number, so it goes through AttrOf before the
// comparison.
bool IsOwnedBy(const Here& at, int kwNo) { return AttrOf(at.owner.kwIndex).kwNo == kwNo; }

// An owner's row that lacks the keyword rules nothing out.
bool OwnerRowAllows(const Here& at, int kwNo, int code) {
  return !HasOtherCode(at.ownerRow, kwNo, code);
}

bool Applies14426(const Here& at) {
  const KwDataItem* owner = at.instance.Owner();
  // The owner's code counts years from 1900: for tax year 2005 an owner with code 105 refuses the
  // keyword. An instance without an owner passes.
  return !owner || owner->Code() != g_TaxYear - 1900;
}

// From 2019 the position's own row must have 16365. Before that it is the owner's row, and an
// instance that is not linked passes.
bool Applies16367(const Here& at) {
  if (g_TaxYear >= 2019) return at.row.Has(16365);
  return !at.instance.IsLinked() || at.ownerRow.Has(16365);
}

// These codes of 27779 rule a line out; before 2010, only together with code 3 of 27778.
bool GoesBy27779(const Here& at, const Codes& codes) {
  // With code 2 of 27779 in 2012, 27783 is refused and 27781 passes. In 2009 the same row loses
  // 27783 only if the owner's row has code 3 of 27778.
  if (!at.row.HasCode(27779, codes)) return true;
  return g_TaxYear < 2010 && !at.ownerRow.HasCode(27778, 3);
}

// Looks at all instances linked by 27309 on the owner's row, the position's own not excepted. One
// with code 1 or 2 is enough to refuse.
bool Applies28165(const Here& at) {
  const auto hasCode1or2 = [](const KwDataItem& link) {
    return Instance(link).HasCode(28165, {1, 2});
  };
  return !IsReturn(RT_T2, From(2015)) || !AnyOf(at.ownerRow.Values(27309), hasCode1or2);
}

// Here the codes are required, the reverse of GoesBy27779. The rows for 28547, 28548 and 28549
// take codes 1, 2 to 4, and 5, so one code of 28546 admits just one of the three.
bool GoesBy28546(const Here& at, const Codes& codes) {
  return at.row.HasCode(28546, codes) && at.ownerRow.HasCode(28543, 1);
}

// Code 1 of 27289 beside the owner rules a line out under these codes of 27285.
bool GoesBy27285(const Here& at, Interval years, const Codes& codes) {
  // All three conditions must hold to refuse; another return type or year, or a missing code, lets
  // the line through.
  return !(IsReturn(RT_T2, years) && HasCodeBeside(at.owner, 27289, 1) &&
           at.ownerRow.HasCode(27285, codes));
}

// Returns other than a T5013 are not restricted, while on a T5013 both codes are required.
bool GoesBy29004(const Here& at, const Codes& codes) {
  return g_ReturnType != RT_T5013 ||
         (at.row.HasCode(29004, codes) && at.ownerRow.HasCode(29000, 1));
}

bool Applies29066(const Here& at) {
  return IsReturn(RT_T2, From(2025)) && !ValuesBeside(at.owner, 29649).empty() &&
         at.row.HasCode(29102, {1, 2, 3});
}

// Code 8 of 240 counts as code 2 from 2019.
Codes Code2Of240() { return g_TaxYear >= 2019 ? Codes{2, 8} : Codes{2}; }

// These codes of 30311 rule a line out under one code of 240.
bool GoesBy30311(const Here& at, int codeOf240, const Codes& codes) {
  // An owner's row that lacks either keyword lets the line through.
  return !(at.ownerRow.HasCode(240, codeOf240) && at.ownerRow.HasCode(30311, codes));
}

// 30691 matters only under an owner of 30595 whose row has code 7; other owners pass at once.
bool Applies30702(const Here& at) {
  return !IsOwnedBy(at, 30595) || at.ownerRow.Code(30595) != 7 || at.row.HasCode(30691, 1);
}

// Joins three levels: a code anywhere in the return, one on the position's row and one on the
// owner's row.
bool Applies30835(const Here& at) {
  return KwHasCode(30704, 1) && at.row.Code(14240) == 1 && at.ownerRow.HasCode(30705, 1);
}

bool Applies31066(const Here& at) {
  return IsReturn(RT_T3, From(2018)) && at.ownerRow.HasCode(30944, {4, 6});
}

bool Applies30971(const Here& at) {
  // Code 3 of 30944 admits 30971 in 2017 only, code 6 only from 2018, and code 4 in both periods.
  // Other return types fall through to Applies31066, which refuses them.
  return IsReturn(RT_T3, 2017) ? at.ownerRow.HasCode(30944, {3, 4}) : Applies31066(at);
}

// clang-format off
constexpr KeywordRule kRules[] = {
    {{13433}, [](const Here& at) { return OwnerRowAllows(at, 12002, 6); }},
    {{13797}, [](const Here& at) { return OwnerRowAllows(at, 12002, 7); }},
    {{14426}, Applies14426},
    {{14948, 15145, 15146, 15180}, [](const Here& at) { return !at.ownerRow.HasCode(13529, 2); }},
    {{16367, 16368, 16369}, Applies16367},

    {{27377, 27378},
     [](const Here& at) {
       return at.ownerRow.HasCode(27309, 4) && at.ownerRow.HasCode(kw::AccountType, 4);
     }},
    {{27460}, [](const Here& at) { return at.ownerRow.Code(27424) == 1; }},
    {{27616, 27628},
     [](const Here& at) { return NodeCode(FirstOf(ValuesBeside(at.owner, 26158))) != 1; }},
    {{27730, 27732}, [](const Here& at) { return !at.ownerRow.HasCode(26158, 1); }},
    {{27781}, [](const Here& at) { return GoesBy27779(at, 1); }},
    {{27783}, [](const Here& at) { return GoesBy27779(at, {2, 3, 4}); }},
    {{28165}, Applies28165},
    {{28312, 29192, 29194}, [](const Here& at) { return at.ownerRow.HasCode(29178, 1); }},
    {{28547}, [](const Here& at) { return GoesBy28546(at, 1); }},
    {{28548}, [](const Here& at) { return GoesBy28546(at, {2, 3, 4}); }},
    {{28549}, [](const Here& at) { return GoesBy28546(at, 5); }},
    {{28691, 28692, 28693, 28695},
     [](const Here& at) { return GoesBy27285(at, From(2015), {2, 4, 7, 8, 9, 10}); }},
    {{28761}, [](const Here& at) { return GoesBy27285(at, From(2016), {9, 10}); }},
    {{29005}, [](const Here& at) { return GoesBy29004(at, {2, 3, 4}); }},
    {{29006}, [](const Here& at) { return GoesBy29004(at, 5); }},
    {{29012}, [](const Here& at) { return GoesBy29004(at, 1); }},
    {{29015, 29016, 29019}, [](const Here& at) { return !at.instance.HasCode(29014, 2); }},
    {{29039},
     [](const Here& at) { return at.instance.Has(29009) && at.ownerRow.HasCode(26370, 5); }},
    {{29066, 29105}, Applies29066},
    {{29245, 29608}, [](const Here& at) { return at.ownerRow.HasCode(29178, 2); }},
    {{29378, 29381, 29403}, [](const Here& at) { return !at.instance.HasCode(29377, 2); }},
    {{29400},
     [](const Here& at) { return at.instance.Has(29404) && at.ownerRow.HasCode(26370, 5); }},
    {{29633, 29634}, [](const Here& at) { return OwnerRowAllows(at, 29178, 2); }},

    {{30319},
     [](const Here& at) { return !IsOwnedBy(at, 30524) || !at.row.HasCode(31401, {2, 3, 4}); }},
    {{30392},
     [](const Here& at) { return g_TaxYear <= 2012 || at.ownerRow.HasCode(240, Code2Of240()); }},
    {{30393}, [](const Here& at) { return at.ownerRow.Code(240) == 2; }},
    {{30395}, [](const Here& at) { return IsOneOf(at.ownerRow.Code(240), Code2Of240()); }},
    {{30483}, [](const Here& at) { return GoesBy30311(at, 2, {1, 2}); }},
    {{30537, 30538, 30622}, [](const Here& at) { return OwnerRowAllows(at, 240, 2); }},
    {{30545}, [](const Here& at) { return !IsOwnedBy(at, 30179) || !at.row.HasCode(30015, 2); }},
    {{30702}, Applies30702},
    {{30784, 30785, 30786, 30788},
     [](const Here& at) { return at.ownerRow.HasCode(240, g_TaxYear < 2018 ? 3 : 7); }},
    {{30789}, [](const Here& at) { return at.ownerRow.HasCode(240, 3); }},
    {{30835}, Applies30835},
    {{30971}, Applies30971},
    {{31066}, Applies31066},
    {{31081}, [](const Here& at) { return GoesBy30311(at, 2, 1); }},
    {{31083}, [](const Here& at) { return GoesBy30311(at, 3, 1); }},
    {{31099, 31100, 31101},
     [](const Here& at) { return IsReturn(RT_T3, From(2019)) && at.ownerRow.HasCode(30944, 6); }},
    {{31107, 31108}, [](const Here& at) { return at.instance.HasCode(31423, 5); }},
    {{31201, 31202, 31205}, [](const Here& at) { return !at.instance.HasCode(31200, 2); }},
    {{31227},
     [](const Here& at) { return at.instance.Has(31199) && at.ownerRow.HasCode(30076, 5); }},
};
// clang-format on

}  // namespace

// The rules differ on incomplete data. One written as !HasCode passes when the keyword is missing,
// one written as HasCode refuses, so the two forms cannot be exchanged by turning the list of
// codes round.
KeywordRules LinkRules() { return kRules; }

}  // namespace kvw1z
