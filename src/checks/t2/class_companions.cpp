// The keywords of a class row that must accompany one another.
#include "checks/base/vocabulary.h"
#include "checks/shared/class_rules.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// 21170 is for code 5 of 20080, and code 10 of 21100 is for its code 1.
void CheckAgainstCode20080(Chk& chk) {
  if (KwCode(20080) != 5)
    for (const KwDataItem& value : Values(21170)) chk.PostNode(kError1, value, 835);
  if (KwCode(20080) != 1)
    for (const KwDataItem& value : ValuesWithCode(21100, 10)) chk.PostNode(kError1, value, 836);
}

// Before 2023, 26113 needs 21100 in classes 41 and 42.
void CheckCompanionOf26113(Chk& chk, const KwDataItem& head) {
  if (g_TaxYear < 2023 && IsOneOf(head.Code(), {41, 42}) && Row(head).Has(26113))
    chk.RequireInRow(kError1, head, 21100, 838);
}

// From 2022 the notice names 28511, in capitals.
void PostNoticeOfAmount(Chk& chk, int kwNo, const Row& row, int message) {
  const std::string text =
      g_TaxYear >= 2022 ? InLanguage("or ", "ou ") + ToUpper(NameOf(28511)) : "";
  chk.PostKwRow(kNotice3, kwNo, row.No(), message, text);
}

// An amount needs the code of 21100 and a date.
void CheckCompanionsOfAmount(Chk& chk, const KwDataItem& head) {
  const Row row(head);
  if (!row.HasAny({21108, 28873}) && !(g_TaxYear >= 2022 && row.Has(28511))) return;
  chk.RequireInRow(kError1, head, 21100, 918);
  if (!row.Has(21130)) PostNoticeOfAmount(chk, 21130, row, 1057);
}

// Code 2 of 26761 needs 26762.
void CheckCompanionOf26761(Chk& chk, const Row& row) {
  for (const KwDataItem& amount : row.ValuesWithCode(26761, 2))
    if (!row.Has(26762)) chk.PostKwRow(kWarning2, 26761, amount.row, 839);
}

void CheckCompanions(Chk& chk, const KwDataItem& head) {
  CheckCompanionOf26113(chk, head);
  CheckCompanionsOfAmount(chk, head);
  const Row row(head);
  if (row.Has(21100) && !row.HasAny({21108, 28873, 28511}))
    PostNoticeOfAmount(chk, 21108, row, 1050);
  else
    CheckCompanionOf26761(chk, row);
}

}  // namespace

void ChkT2::CheckClassRows21100() {
  CheckAgainstCode20080(*this);
  for (const KwDataItem& head : Values(kw::AssetClass)) CheckCompanions(*this, head);
  CheckCodes29647(*this, 21603, {1, 2, 3});
}

}  // namespace kvw1z
