/*
 * Builds g_JurisdictionSet, a bit set of the return's jurisdictions, and tests keywords and values
 * against it. Each return type has its own source keywords and its own numbering of bits: T1 codes
 * use the bit of the code itself, the others the bit of the code less one. ComputeJurisdictionSet
 * has to run before the tests, and again after a change that FeedsJurisdictionSet reports.
 */
#include "keywords/rules/jurisdictions.h"

#include <algorithm>
#include <iterator>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/scopes.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// The keywords whose codes name further provinces of a T1 return.
constexpr int kT1Provinces[] = {12521, 12765, 12835, 13641, 12469, 13361};

// The mask keeps the shift below 32, beyond which it would be undefined.
constexpr uint32_t Bit(int number) { return uint32_t{1} << (number & 31); }

constexpr uint32_t T1Bit(int code) { return code > 0 ? Bit(code) : 0; }

// On the other returns, code 1 names no jurisdiction of its own.
constexpr uint32_t BitAbove1(int code) { return code > 1 ? Bit(code - 1) : 0; }

// The jurisdiction that stands in the first row of kind 1.
uint32_t FallbackSet(int kindKw, int jurisdictionKw) {
  for (const KwDataItem& kind : Values(kindKw)) {
    // Only the first row of kind 1 counts; if it names no jurisdiction, later rows are not tried.
    if (kind.Number() != 1) continue;
    const int code = Row(kind).Number(jurisdictionKw);
    return code > 0 ? Bit(code - 1) : 0;
  }
  return 0;
}

uint32_t T1Set() {
  uint32_t set = T1Bit(KwNumber(kw::Province));
  for (int kwNo : kT1Provinces)
    for (const KwDataItem& province : Values(kwNo)) set |= T1Bit(province.Code());
  return set;
}

uint32_t T2Set() {
  uint32_t set = 0;
  for (int kwNo : {kw::Jurisdiction, 26155})
    for (const KwDataItem& jurisdiction : Values(kwNo)) set |= BitAbove1(jurisdiction.Number());
  // Code 1 adds no bit, so a return that holds nothing else also goes to the fallback.
  return set != 0 ? set : FallbackSet(20170, 20200);
}

// For the keywords that a T3 return shares with the T1 return, codes included.
uint32_t T3BitOfT1Code(int code) {
  // Indexed by T1 code less one: T1 code 3 becomes code 5, hence bit 4. Code 15 becomes 1 and adds
  // no bit; 16 and 17 share one.
  static constexpr int kT3Codes[] = {2,  3,  5,  6,  8,  9, 10, 11, 12,
                                     13, 14, 15, 18, 19, 1, 17, 17, 16};
  return code >= 1 && code <= std::ssize(kT3Codes) ? BitAbove1(kT3Codes[code - 1]) : 0;
}

uint32_t T3SetFrom2013() {
  uint32_t set = 0;
  for (const KwDataItem& province : Values(12489)) set |= BitAbove1(province.Code());
  for (const KwDataItem& province : Values(12521)) set |= T3BitOfT1Code(province.Code());
  for (const KwDataItem& province : Values(13613)) {
    const std::optional<Row> row = Instance(province).OwnerRow();
    // A province in 13613 counts only when the row that owns it has code 7 in 12002, which is why
    // FeedsJurisdictionSet lists 12002 as well.
    if (row && row->Code(12002) == 7) set |= T3BitOfT1Code(province.Code());
  }
  return set;
}

uint32_t T3Set() {
  uint32_t set = g_TaxYear >= 2013 ? T3SetFrom2013() : 0;
  for (const KwDataItem& province : Values(kw::TrustProvince)) set |= BitAbove1(province.Code());
  return set != 0 ? set : FallbackSet(30062, 30015);
}

// 0 for a value that counts only together with others, or not at all.
uint32_t OwnBit(const KwDataItem& value) {
  const int kwNo = value.KwNo();
  if (IsT2OrT5013())
    return IsOneOf(kwNo, {kw::Jurisdiction, 26155}) ? BitAbove1(value.Number()) : 0;
  if (g_ReturnType == RT_T3) return kwNo == 12521 ? T3BitOfT1Code(value.Code()) : 0;
  return std::ranges::count(kT1Provinces, kwNo) != 0 ? T1Bit(value.Code()) : 0;
}

bool MaskAllows(int kwIndex) {
  // Bit 0 is always added, so a keyword whose mask has it applies whatever the return's
  // jurisdictions.
  return (JurisdictionMaskOf(kwIndex) & (g_JurisdictionSet | 1)) != 0;
}

bool T1ProvinceAllows(int kwNo) {
  if (kwNo == 14733) return KwNumber(kw::Province) == 2;
  if (kwNo != 14178) return true;
  const int province = KwNumber(kw::Province);
  return province == 11 || (province == 12 && g_TaxYear > 2003);
}

bool T3ProvinceAllows30249() {
  const int province = KwNumber(kw::TrustProvince);
  return IsOneOf(province, {3, 14, 15}) || (province == 13 && g_TaxYear < 2024);
}

}  // namespace

void ComputeJurisdictionSet() {
  g_JurisdictionSet = IsT2OrT5013() ? T2Set() : g_ReturnType == RT_T3 ? T3Set() : T1Set();
}

// Must name each keyword that the set functions read, those of the fallbacks included, or a change
// to one would leave the set stale.
bool FeedsJurisdictionSet(int kwNo) {
  if (IsT2OrT5013()) return IsOneOf(kwNo, {kw::Jurisdiction, 26155, 20170, 20200});
  if (g_ReturnType == RT_T3)
    return IsOneOf(kwNo, {kw::TrustProvince, 12489, 12521, 13613, 12002, 30062, 30015});
  return kwNo == kw::Province || std::ranges::count(kT1Provinces, kwNo) != 0;
}

// False does not prove that the value would change the set: OwnBit gives 0 for values it does not
// judge alone.
bool RepeatsJurisdiction(const KwDataItem& value) {
  return (OwnBit(value) & g_JurisdictionSet) != 0;
}

bool KwInJurisdictionSet(int kwIndex) {
  const int kwNo = AttrOf(kwIndex).kwNo;
  if (g_ReturnType == RT_T1) return MaskAllows(kwIndex) && T1ProvinceAllows(kwNo);
  if (g_ReturnType == RT_T3) {
    // On T3 returns 14580 passes whatever its mask, and from 2013 the trust province replaces the
    // mask for 30249.
    if (kwNo == 14580) return true;
    if (kwNo == 30249 && g_TaxYear >= 2013) return T3ProvinceAllows30249();
  }
  return MaskAllows(kwIndex);
}

}  // namespace kvw1z
