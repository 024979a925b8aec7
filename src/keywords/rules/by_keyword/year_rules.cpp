/*
 * Holds the row rules that change with the tax year or return type; the predicates combine the
 * session's year and type with the position's row, its instance or its owner's row. The code 78
 * helpers share one start year, which has to match the one in KeepsOwnRule for 13579, 13759 and
 * 31077 to 31079, or a controller would settle those lines without asking here.
 */
#include "keywords/rules/by_keyword/tables.h"

namespace kvw1z {
namespace {

// From 2017, the slip codes listed need an amount in 12462 other than 100: with slip 3, an amount
// of 60 passes, while 100 or no value does not.
bool Applies14583(const Here& at) {
  if (g_TaxYear < 2017 || !IsOneOf(at.row.Code(kw::InvestmentSlip), {1, 3, 6, 12, 13, 30}))
    return true;
  return at.row.Has(12462) && at.row.Amount(12462) != 100;
}

bool Applies16617(const Here& at) {
  // KeepsOwnRule names 16617 for the same T1 returns, so on those the controller's consent is not
  // enough and one of the two codes below must be there.
  if (!IsReturn(RT_T1, From(2023))) return at.underController;
  return at.row.HasCode(16615, 1) || at.row.HasCode(16990, 1);
}

bool GoesBy27237(const Here& at, const Codes& codes) {
  return g_TaxYear < 2003 ? at.underController : codes.Contains(at.row.Code(27237));
}

bool Applies22696(const Here& at) {
  return at.underController || (g_TaxYear <= 2007 && IsOneOf(at.row.Code(22693), {6, 9}));
}

// From 2021, codes 2, 3 and 8 of 22780 refuse the keyword only in a row that already holds 22785;
// a row without one still passes.
bool Applies22785(const Here& at) {
  return g_TaxYear < 2021 || !at.row.Has(22785) || !IsOneOf(at.row.Code(22780), {2, 3, 8});
}

// Takes a row rather than a Here because 27423 is judged by its owner's row, the other keywords by
// their own.
bool GoesBy27420(const Row& row) { return g_TaxYear >= 2022 || row.HasCode(27420, {2, 3}); }

// From 2019, code 78 of 13607 has lines of its own, and does without some of the others.
bool GoesByCode78() { return IsPersonOrTrustReturn(From(2019)); }

bool HasCode78(const Here& at) { return GoesByCode78() && at.instance.HasCode(13607, 78); }

// Not the negation of HasCode78: before 2019, and on business returns, both are false.
bool HasCodeOtherThan78(const Here& at) {
  return GoesByCode78() && at.instance.HasCode(13607, {Before(78), From(79)});
}

// From 2019, a code such as 5 in 13607 refuses the keyword, and code 78 allows it only with 14240
// at 1. In earlier years both helpers are false, so it applies.
bool Applies31077(const Here& at) {
  return !HasCodeOtherThan78(at) && (!HasCode78(at) || at.row.HasCode(14240, 1));
}

// clang-format off
constexpr KeywordRule kRules[] = {
    {{13576, 13578, 13770, 16557}, [](const Here& at) { return !HasCode78(at); }},
    {{13579, 13759}, [](const Here& at) { return !HasCode78(at) || !at.row.HasCode(14240, 1); }},
    {{14583}, Applies14583},
    {{14934},
     [](const Here& at) { return IsReturn(RT_T1, From(2015)) || at.row.HasCode(12487, 2); }},
    {{16308}, [](const Here& at) { return IsReturn(RT_T3, From(2017)) && at.row.Has(14947); }},
    {{16578, 16579}, [](const Here& at) { return !HasCodeOtherThan78(at); }},
    {{16617}, Applies16617},

    {{21461, 21462, 21466, 21467, 21468, 21469}, [](const Here& at) { return GoesBy27237(at, 1); }},
    {{22696, 23697, 23698}, Applies22696},
    {{22785}, Applies22785},
    {{23096, 27421, 27422}, [](const Here& at) { return GoesBy27420(at.row); }},
    {{27238, 27246, 27247, 27249, 27254, 27815},
     [](const Here& at) { return GoesBy27237(at, {2, 3}); }},
    {{27334}, [](const Here& at) { return !IsReturn(RT_T5013, 2016) || at.row.HasCode(27335, 1); }},
    {{27418}, [](const Here& at) { return g_TaxYear >= 2022 || at.row.HasCode(27417, {1, 2, 3}); }},
    {{27423}, [](const Here& at) { return GoesBy27420(at.ownerRow); }},
    {{27530}, [](const Here& at) { return g_TaxYear > 2010 || at.row.HasCode(27529, 1); }},
    {{27682}, [](const Here& at) { return g_TaxYear < 2025 || !at.row.HasAny({27884, 27885}); }},
    {{27782}, [](const Here& at) { return g_TaxYear <= 2009 || !at.row.HasCode(27779, 1); }},
    {{27929, 27932}, [](const Here& at) { return g_TaxYear < 2014 && at.row.Code(28181) == 2; }},
    {{28286}, [](const Here& at) { return g_TaxYear <= 2009 || at.row.HasCode(27779, 1); }},
    {{28346},
     [](const Here& at) { return IsReturn(RT_T2, From(2018)) && at.row.HasCode(22140, 4); }},

    {{30974},
     [](const Here& at) { return IsReturn(RT_T3, From(2017)) && at.row.HasCode(30950, 2); }},
    {{31077, 31078, 31079}, Applies31077},
    {{31111},
     [](const Here& at) { return IsReturn(RT_T3, From(2019)) && at.row.HasCode(31110, 1); }},
};
// clang-format on

}  // namespace

KeywordRules YearRules() { return kRules; }

}  // namespace kvw1z
