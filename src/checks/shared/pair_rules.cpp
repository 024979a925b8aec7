/*
 * Holds values of one keyword against another keyword, either in the same row or in
 * kw::ReturnStatus, and posts warnings. Keywords and messages come in as arguments, so each caller
 * supplies its own pairs.
 */
#include "checks/shared/pair_rules.h"

#include "checks/base/vocabulary.h"

namespace kvw1z {

void CheckWithinRowLimit(Chk& chk, int kwNo, int limitKw, int message) {
  if (g_TaxYear < 2022) return;
  // A limit entered as 0 is still a limit, so a positive amount beside it is reported.
  for (const KwDataItem& amount : Values(kwNo))
    if (const Row row(amount); !row.Text(limitKw).empty() && amount.Amount() > row.Amount(limitKw))
      chk.PostNode(kWarning2, amount, message);
}

void CheckLimitsOf28533And28596(Chk& chk) {
  CheckWithinRowLimit(chk, 28533, 28532, 610);
  CheckWithinRowLimit(chk, 28596, 28595, 611);
}

void RequireReturnStatus(Chk& chk, int kwNo, const Codes& codes, int status, int message) {
  const KwDataItem* cause = KwFindCode(kwNo, codes);
  if (cause && !KwHasCode(kw::ReturnStatus, status)) chk.PostNode(kWarning2, *cause, message);
}

void CheckStatusOfRows(Chk& chk, const Selection& heads, const StatusOfRows& rule) {
  if (heads.empty()) return;
  const KwDataItem& last = heads.back();
  if (!KwHasCode(kw::ReturnStatus, rule.needed)) chk.PostNode(kWarning2, last, rule.missingMessage);
  // With only the related status, both messages are posted; with neither status, only the missing
  // one is.
  if (!KwHasCode(kw::ReturnStatus, {rule.needed, rule.related})) return;
  const KwDataItem* value = Row(last).First(rule.reviewKw);
  chk.Post(kWarning2, value ? KwPos(*value) : PosOf(rule.reviewKw), rule.reviewMessage);
}

}  // namespace kvw1z
