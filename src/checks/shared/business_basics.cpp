/*
 * Posts what is missing from a business's basic entries and from the rows of its jurisdictions.
 * RequireAllocation works on the rows that AllocatedJurisdictions selects; the other functions
 * stand alone.
 */
#include "checks/shared/business_basics.h"

#include "checks/base/required_levels.h"
#include "checks/base/vocabulary.h"
#include "keywords/dictionary/dictionary.h"

namespace kvw1z {

void RequireJurisdictionNumber(Chk& chk, const KwDataItem& jurisdiction) {
  if (AttrOf(FindKeywordIndex(kw::JurisdictionNumber)).RequiredLevel() != kNotRequired) return;
  if (Row(jurisdiction).Text(kw::JurisdictionNumber).empty())
    chk.PostKwRow(kWarning2, kw::JurisdictionNumber, jurisdiction.row, 856);
}

void RequireBusinessBasics(Chk& chk) {
  // Codes from 2 up count, so a return with code 1 alone is reported.
  if (!KwHasCode(kw::Jurisdiction, {From(2)})) chk.PostKw(kWarning2, kw::Jurisdiction, 1017);
  if (KwIsBlank(20170)) chk.PostKw(kWarning6, 20170, 857);
  if (KwIsBlank(20500)) chk.PostKw(kWarning6, 20500, 859);
}

void RequireTogether(Chk& chk, int kwA, int kwB) {
  // Two passes, because each sees only rows that hold its own keyword; a row with both passes
  // twice.
  for (const KwDataItem& a : Values(kwA)) chk.RequireBeside(kError5, a, kwB);
  for (const KwDataItem& b : Values(kwB)) chk.RequireBeside(kError5, b, kwA);
}

Selection AllocatedJurisdictions() {
  const ValueList jurisdictions = Values(kw::Jurisdiction);
  // Codes 1, 2 and 3 give the rows of 2 and 3; codes 1 and 2 alone give none.
  if (jurisdictions.size() <= 2) return {};
  return Where(jurisdictions, [](const KwDataItem& value) { return value.Code() != 1; });
}

void RequireAllocation(Chk& chk, std::initializer_list<int> allocationKwNos) {
  for (const KwDataItem& jurisdiction : AllocatedJurisdictions())
    if (!Row(jurisdiction).HasAny(allocationKwNos))
      chk.PostKwRow(kError1, kw::Jurisdiction, jurisdiction.row, 892);
}

}  // namespace kvw1z
