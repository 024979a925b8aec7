/*
 * Decides whether keywords apply from facts about the client, such as age, partner, jurisdictions
 * and tax year, and from dates and codes in the store. The predicates read the globals for these
 * facts afresh at each call, so an answer holds only as long as they do. One of them also looks
 * for a file on disk. kRules ties each predicate to its keywords, and short conditions are written
 * there as lambdas.
 */
#include "keywords/rules/by_keyword/tables.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/client_facts.h"
#include "platform/os/ascii.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "sdk/text/dates.h"

namespace kvw1z {
namespace {

bool Applies12700(const Here& at) {
  // The year is read from offset 6 of the date text.
  const auto isInTaxYear = [](const KwDataItem& date) {
    return ToInt(Slice(date.value, 6)) == g_TaxYear;
  };
  return at.underController || g_TaxYear <= 1994 || AnyOf(at.row.Values(12685), isInTaxYear);
}

bool Applies13990(const Here&) {
  // One flag in the partner facts blocks both 13990 and 14056.
  const bool mayHavePartner =
      g_PartnerFacts.partnerId != 0 || g_ClientCtx.newMember || KwExists(12508);
  return mayHavePartner && !g_PartnerFacts.has13990or14056;
}

bool Applies14056(const Here&) {
  return KwHasCode(kw::MaritalStatus, {2, 7}) && !g_PartnerFacts.has13990or14056 &&
         !Row(1).HasCode(7008, 1);
}

// Only the first date on the row counts, and a row without one gives false. The interval for 14543
// starts at 1, so a year of 0 does not pass there.
bool Has14508DatedIn(const Row& row, Interval years) {
  const KwDataItem* date = row.First(g_ReturnType == RT_T1 ? 11022 : 30120);
  return row.HasCode(14508, 1) && date && years.Contains(date->Year());
}

// The year in 13637 needs its file in the current folder.
bool Applies15616(const Here& at) {
  if (!at.row.Has(13637)) return false;
  // Only the last two digits go into the name, padded with a zero: 2005 % 100 is 5, and the name
  // ends in WAD05.XML.
  return FileExists(Format("KV%dWAD%.2d.XML", int{g_ReturnType}, at.row.Number(13637) % 100));
}

bool Applies16242(const Here& at) {
  if (IsT2OrT5013()) return at.underController;
  const Interval daysOf2016 =
      Between(DateToDayNumber({1, 1, 2016}), DateToDayNumber({31, 12, 2016}));
  // A row without 15192 passes; a date there has to fall in 2016, both end days included.
  return !at.row.Has(15192) || daysOf2016.Contains(at.row.Day(15192));
}

// An instance without the date gives false, so the keyword then does not apply.
bool HasDateOutsideTaxYear(const Instance& instance, int kwNo) {
  return AnyOf(instance.Values(kwNo),
               [](const KwDataItem& date) { return date.Year() != g_TaxYear; });
}

bool Applies16299(const Here&) {
  return KwHasCode(kw::StatusChange, 4) && !KwHasCode(14551, 5) &&
         ParseDateText(GetKwText(kw::StatusChangeDate)).year == g_TaxYear;
}

// Codes other than 1, 3, 5, 6, 7 and 8 reach the last line. Code 2 with jurisdiction 10 alone
// passes only if 27036 has code 1, while code 1 passes with jurisdiction 10 directly.
bool Applies20620(const Here& at) {
  if (!at.row.Has(20530)) return false;
  const int code = at.row.Code(20530);
  if (IsOneOf(code, {3, 5, 6, 7})) return true;
  if (IsOneOf(code, {1, 8})) return HasJurisdictionBit(10);
  return HasJurisdictionBit(8) || (at.row.Code(27036) == 1 && HasJurisdictionBit(10));
}

bool Applies31008(const Here& at) {
  // 30146 supplies both a code and a day, and the day must be later than 21 February 2017; that
  // day itself fails.
  return IsReturn(RT_T3, From(2017)) && IsOneOf(at.row.Code(30146), {1, 2}) &&
         at.row.Code(30241) == 14 && at.row.Day(30146) > DateToDayNumber({21, 2, 2017});
}

constexpr KeywordRule kRules[] = {
    {{12700}, Applies12700},
    {{13990}, Applies13990},
    {{14056}, Applies14056},
    {{14516, 14660}, [](const Here& at) { return Has14508DatedIn(at.row, UpTo(1994)); }},
    {{14543}, [](const Here& at) { return Has14508DatedIn(at.row, Between(1, 1981)); }},
    {{14603}, [](const Here&) { return GetAgeInTaxYear() > 64; }},
    {{14764},
     [](const Here& at) {
       // A row without an employment province has no other code either, so 14764 is refused there.
       return HasJurisdictionBit(1) && HasOtherCode(at.row, kw::EmploymentProvince, 1);
     }},
    {{15082},
     [](const Here& at) { return HasJurisdictionBit(1) && HasOtherCode(at.row, 13361, 1); }},
    {{15616}, Applies15616},
    {{16242}, Applies16242},
    {{16271}, [](const Here& at) { return HasDateOutsideTaxYear(at.instance, 16267); }},
    {{16277}, [](const Here& at) { return HasDateOutsideTaxYear(at.instance, 16268); }},
    {{16279}, [](const Here& at) { return HasDateOutsideTaxYear(at.instance, 16269); }},
    {{16281}, [](const Here& at) { return HasDateOutsideTaxYear(at.instance, 16270); }},
    {{16299}, Applies16299},
    {{20620}, Applies20620},
    {{27972}, [](const Here&) { return KwHasCode(20290, 17) && HasJurisdictionBit(8); }},
    {{31008}, Applies31008},
};

}  // namespace

KeywordRules FactRules() { return kRules; }

}  // namespace kvw1z
