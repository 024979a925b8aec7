/*
 * Decides whether keywords apply from codes found anywhere in the return, in some cases together
 * with codes on the position's row. Many of the predicates take no interest in the position and
 * leave Here unnamed. Several are built on one another, such as those for 12716 and 30942, so a
 * change to a shared predicate reaches other keywords too. kRules ties each condition to its
 * keywords.
 */
#include "keywords/rules/by_keyword/tables.h"

namespace kvw1z {
namespace {

// Code 4 of the status change counts only up to 2017, and not if 14551 has code 5; the other codes
// listed count in every year.
bool Applies15201(const Here&) {
  if (KwHasCode(kw::MaritalStatus, {2, 7}) || KwHasCode(kw::StatusChange, {2, 3, 9, 13}))
    return true;
  return g_TaxYear <= 2017 && KwHasCode(kw::StatusChange, 4) && !KwHasCode(14551, 5);
}

// Only the first row with this code of 14222 counts.
bool Has15350Under(int code) {
  const KwDataItem* first = KwFindCode(14222, code);
  return first && Row(*first).HasCode(15350, 1);
}

// One value above zero is enough; zero and negative amounts do not count, and a row without 16001
// gives false.
bool HasPositive16001(const Row& row) {
  return AnyOf(row.Values(16001), [](const KwDataItem& value) { return value.Number() > 0; });
}

// Also the base for 16457, which asks for a return status in addition.
bool Applies16419(const Here&) {
  return IsReturn(RT_T1, From(2018)) && KwHasCode(12947, {1, 2, 6});
}

bool Applies26380(const Here&) {
  if (!IsReturn(RT_T2, From(2016))) return false;
  // Code 2 of 20500 suffices by itself, while code 7 of 20080 needs a matching 27355 as well.
  return KwHasCode(20500, 2) || (KwHasCode(20080, 7) && KwHasCode(27355, {2, 26}));
}

bool Applies27282(const Here& at) {
  // From 2003 to 2011 only code 2 of 27281 refuses, so a return without 27281 passes. In other
  // years the controller decides.
  return Between(2003, 2011).Contains(g_TaxYear) ? !KwHasCode(27281, 2) : at.underController;
}

bool Applies27399(const Here& at) {
  // Codes 1 and 2 lie in the gap between the two intervals, so at least one jurisdiction outside
  // them is needed.
  return at.row.HasCode(20507, 1) && KwHasCode(kw::Jurisdiction, {Before(0), From(3)});
}

// The two codes are demanded only on a T2 from 2016; other returns pass.
bool Applies28704(const Here&) {
  return !IsReturn(RT_T2, From(2016)) || (KwHasCode(28703, 1) && KwHasCode(28702, 2));
}

// This and Applies30943 are opposites on a T3 from 2017, where exactly one of them holds. On other
// returns both are false.
bool Applies30059(const Here&) { return IsReturn(RT_T3, From(2017)) && !KwHasCode(30243, 19); }
bool Applies30943(const Here&) { return IsReturn(RT_T3, From(2017)) && KwHasCode(30243, 19); }

bool Applies30823(const Here& at) {
  return at.row.Code(30045) == 7 && KwHasCode(30039, 2) && KwHasCode(30243, 6);
}

// Code 35 of 30243 suffices in any year. From 2024 a 30929 with code 35 also does, but only if its
// own row has 30068 with a code from 1 to 5.
bool Applies30923(const Here&) {
  if (KwHasCode(30243, 35)) return true;
  return g_TaxYear >= 2024 && AnyOf(ValuesWithCode(30929, 35), [](const KwDataItem& value) {
           return Row(value).HasCode(30068, {Between(1, 5)});
         });
}

bool Applies31020(const Here&) {
  return IsReturn(RT_T3, From(2018)) && KwHasCode(30243, 1) && KwHasCode(30039, 1);
}

bool Applies31365(const Here&) {
  // Code 12 falls in 10 to 13 and refuses, whereas 14 and 22 are in no interval and do not. A
  // return without 30243 passes.
  return !KwHasCode(30243, {6, 7, Between(10, 13), 21, Between(23, 26), 31, Between(35, 37)});
}

// clang-format off
constexpr KeywordRule kRules[] = {
    {{1019}, [](const Here&) { return KwCode(kw::MailingProvince) != 16; }},
    {{12173, 15373, 15374}, [](const Here&) { return KwCode(kw::MailingProvince) == 16; }},
    {{12458}, [](const Here&) { return !KwExists(14448); }},
    {{12716}, [](const Here& at) { return Applies30059(at) && at.row.HasCode(12419, 5); }},
    {{13415}, [](const Here&) { return KwHasCode(13414, 1) || KwHasCode(13413, 11); }},
    {{13899}, [](const Here& at) { return at.underController || KwExists(12174); }},
    {{14465, 14466}, [](const Here&) { return KwExists(14448); }},
    {{15201, 15311, 15325}, Applies15201},
    {{15349, 15351, 16297, 16298}, [](const Here&) { return Has15350Under(2); }},
    {{15507}, [](const Here&) { return Has15350Under(4); }},
    {{16300},
     [](const Here& at) { return KwHasCode(kw::Province, 8) && HasPositive16001(at.row); }},
    {{16301},
     [](const Here& at) { return KwHasCode(kw::Province, 6) && HasPositive16001(at.row); }},
    {{16345, 16815}, [](const Here&) { return KwHasCode(12504, {1, 3}); }},
    {{16419}, Applies16419},
    {{16457}, [](const Here& at) { return Applies16419(at) && KwHasCode(kw::ReturnStatus, 52); }},

    {{26380}, Applies26380},
    {{27008, 27009}, [](const Here&) { return KwExists(20290) && KwCode(20290) != 9; }},
    {{27123, 27305, 29094},
     [](const Here&) { return !IsReturn(RT_T5013, From(2018)) || KwHasCode(27304, {5, 6, 7, 9}); }},
    {{27282, 27283}, Applies27282},
    {{27335, 27431}, [](const Here&) { return KwHasCode(27304, {2, 6}); }},
    {{27354}, [](const Here&) { return KwCode(20290) != 17; }},
    {{27397}, [](const Here&) { return KwHasCode(20080, {11, 18}); }},
    {{27399}, Applies27399},
    {{27526}, [](const Here&) { return KwCode(27525) != 7; }},
    {{28420}, [](const Here&) { return KwExists(27640); }},
    {{28704}, Applies28704},
    {{29118},
     [](const Here&) { return !IsReturn(RT_T5013, From(2020)) || KwHasCode(26150, {1, 3, 4}); }},
    {{29277, 29278}, [](const Here&) { return KwHasCode(29279, 2); }},
    {{29299}, [](const Here&) { return KwHasCode(27325, 1); }},

    {{30059}, Applies30059},
    {{30573}, [](const Here&) { return KwHasCode(30243, 18); }},
    {{30823}, Applies30823},
    {{30825}, [](const Here&) { return KwHasCode(30039, 2) && KwHasCode(30243, 13); }},
    {{30910, 30932}, [](const Here&) { return KwHasCode(30243, 36); }},
    {{30923}, Applies30923},
    {{30942}, [](const Here& at) { return Applies30943(at) && at.row.HasCode(12419, 5); }},
    {{30943}, Applies30943},
    {{31020}, Applies31020},
    {{31361, 31362, 31363, 31364, 31380},
     [](const Here&) { return KwHasCode(31365, 1) || KwHasCode(31420, 1); }},
    {{31365}, Applies31365},
};
// clang-format on

}  // namespace

// The rows for 1019 and 12173 split on code 16 of the mailing province, so exactly one of these
// two applies. The row for 27008 asks whether 20290 exists before comparing its code, so that an
// absent 20290 is refused and not taken for a code other than 9.
KeywordRules ReturnRules() { return kRules; }

}  // namespace kvw1z
