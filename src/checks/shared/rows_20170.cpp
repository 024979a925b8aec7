#include "checks/shared/rows_20170.h"

#include <algorithm>

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

constexpr int kRowType = 20170;

bool HasRowOfType(const Codes& types) { return KwHasCode(kRowType, types); }

void CheckRowIsComplete(Chk& chk, const KwDataItem& head, Rule20250 rule) {
  const Row row(head);
  if (!row.Has(20186)) chk.RequireBeside(kNotice7, head, 20180, 1054);
  chk.RequireBeside(kNotice7, head, 20190, 1054);
  if (!row.Has(20203)) chk.RequireBeside(kNotice3, head, 20200, 1055);
  if (!row.HasAny({20204, 20206})) chk.RequireBeside(kNotice3, head, 20220, 1056);
  if (rule == k20240Needs20250 && row.Has(20240)) chk.RequireBeside(kNotice3, head, 20250, 1086);
  if (head.Code() == 8 && g_TaxYear >= 2002) chk.RequireBeside(kNotice7, head, 20175, 1110);
}

// A choice of type 1, 2 or 3 needs a row of that type.
void RequireChosenRow(Chk& chk, const KwDataItem& choice) {
  constexpr struct {
    int type;
    int message;
  } kChoices[] = {{1, 1065}, {2, 1067}, {3, 1066}};
  for (const auto& [type, message] : kChoices)
    if (choice.Code() == type && !HasRowOfType(type)) chk.PostNode(kNotice3, choice, message);
}

// One of the rows of that type holds 20180; the last of them is asked for it.
void Require20180(Chk& chk, int type) {
  const Selection heads = ValuesWithCode(kRowType, type);
  const auto has20180 = [](const KwDataItem& head) { return Row(head).Has(20180); };
  if (!heads.empty() && std::ranges::none_of(heads, has20180))
    chk.PostKwRow(kNotice3, 20180, heads.back().get().row, 1129);
}

// 20226 and 20225 each choose a row by its type.
void CheckChoices(Chk& chk) {
  for (const KwDataItem& choice : Values(20226)) {
    RequireChosenRow(chk, choice);
    if (IsOneOf(choice.Code(), {1, 2})) Require20180(chk, choice.Code());
  }
  for (const KwDataItem& choice : Values(20225)) RequireChosenRow(chk, choice);
}

// Some rows are needed where no choice is made, or because of a code of 20340.
void RequireRowsCalledFor(Chk& chk) {
  if (!HasRowOfType({1, 3}) && !KwExists(20226)) chk.PostKw(kNotice3, kRowType, 1064);
  if (!HasRowOfType(2) && !KwExists(20225) && KwHasCode(20340, 13))
    chk.PostKw(kNotice7, kRowType, 1062);
  if (!HasRowOfType(1) && KwHasCode(20340, 18)) chk.PostKw(kNotice7, kRowType, 1063);
}

}  // namespace

void CheckTypedRows20170(Chk& chk, Rule20250 rule) {
  for (const KwDataItem& head : Values(kRowType)) CheckRowIsComplete(chk, head, rule);
  CheckChoices(chk);
  RequireRowsCalledFor(chk);
}

}  // namespace kvw1z
