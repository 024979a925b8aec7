/*
 * Checks the numbers given in jurisdiction rows, and that the rows a return needs are there.
 * Values of kw::Jurisdiction head the rows; a table from the caller tells which test a row's
 * number must pass, in which tax years, and where a failure is posted.
 */
#include "checks/shared/filing_rows.h"

#include "keywords/rules/jurisdictions.h"

namespace kvw1z {
namespace {

void CheckNumberInRow(Chk& chk, Row row, const NumberRule& rule, FindingPlace place) {
  const KwDataItem* number = row.First(rule.kw);
  // A missing number draws nothing here; only one that is present and fails is reported.
  if (!number || rule.isValid(number->value)) return;
  if (place == FindingPlace::kValue) return chk.PostNode(rule.type, *number, rule.message);
  chk.PostKwRow(rule.type, rule.kw, row.No(), rule.message);
}

}  // namespace

Selection FederalBusinessNumbers() {
  Selection numbers;
  for (const KwDataItem& federal : ValuesWithCode(kw::Jurisdiction, kFederal))
    if (const KwDataItem* number = Row(federal).First(kw::BusinessNumber))
      numbers.emplace_back(*number);
  return numbers;
}

void CheckJurisdictionNumbers(Chk& chk, std::span<const JurisdictionNumber> numbers) {
  for (const KwDataItem& head : Values(kw::Jurisdiction))
    for (const auto& [jurisdiction, rule, place] : numbers)
      if (head.Code() == jurisdiction && rule.years.Contains(g_TaxYear))
        CheckNumberInRow(chk, Row(head), rule, place);
}

void RequireJurisdictions(Chk& chk) {
  if (!KwHasCode(kw::Jurisdiction, kFederal)) chk.PostKw(kError1, kw::Jurisdiction, 887);
  // The set is computed before it is tested. A return can draw both findings.
  ComputeJurisdictionSet();
  if (g_JurisdictionSet == 0) chk.PostKw(kError1, kw::Jurisdiction, 905);
}

}  // namespace kvw1z
