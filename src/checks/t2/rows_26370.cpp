/*
 * Picks rows of 26370 by code, tests the entries beside and linked to them, and posts what is
 * missing. The rows for reporting entities are selected once, so the row checks and the status
 * check see the same set. The tax year switches on the status rule for codes 2 and 6 in 2016 and
 * the entity rules in 2017, while the limits run in every year.
 */
#include "checks/base/vocabulary.h"
#include "checks/shared/pair_rules.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

constexpr StatusOfRows kStatus = {
    .needed = 56, .missingMessage = 227, .related = 57, .reviewKw = 28155, .reviewMessage = 496};

// 28158 and 28521 go together, in whichever rows.
void Require28158With28521(Chk& chk, const Row& row) {
  // The given value is sought in this row but the needed one anywhere, so at most one of the two
  // directions can post.
  for (const auto& [given, needed] : {std::pair(28158, 28521), std::pair(28521, 28158)})
    if (const KwDataItem* value = row.First(given); value && !KwExists(needed))
      chk.PostKwAtNode(kError5, needed, *value, kMsgRequired);
}

// A reporting entity of codes 4 to 7 needs 28995 or 28994.
void Require28995Or28994(Chk& chk, const Row& row) {
  for (const KwDataItem& entity : row.ValuesWithCode(28522, {Between(4, 7)}))
    if (!Instance(entity).HasAny({28995, 28994}))
      chk.PostKwAtNode(kError5, 28995, entity, kMsgRequired, OrNames({28994}));
}

void CheckRowOfEntities(Chk& chk, const KwDataItem& head) {
  const Row row(head);
  if (row.HasCode(26965, 1)) chk.RequireBeside(kError5, head, 26966);
  if (head.Code() == 5) Require28158With28521(chk, row);
  Require28995Or28994(chk, row);
}

// Rows of codes 1 and 5 have reporting entities, and from 2021 those of code 8 too.
void CheckRowsOfEntities(Chk& chk) {
  const Selection heads = ValuesWithCode(26370, g_TaxYear >= 2021 ? Codes{1, 5, 8} : Codes{1, 5});
  for (const KwDataItem& head : heads) CheckRowOfEntities(chk, head);
  CheckStatusOfRows(chk, heads, kStatus);
}

}  // namespace

void ChkT2::CheckRows26370() {
  if (g_TaxYear >= 2016) RequireReturnStatus(*this, 26370, {2, 6}, 40, 139);
  if (g_TaxYear >= 2017) CheckRowsOfEntities(*this);
  CheckLimitsOf28533And28596(*this);
}

}  // namespace kvw1z
