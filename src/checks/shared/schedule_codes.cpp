#include "checks/shared/schedule_codes.h"

#include "checks/base/vocabulary.h"

namespace kvw1z {
namespace {

// Code 4 is for dates up to 12 June 2003, and code 20 for later ones.
void CheckDate22900(Chk& chk, const KwDataItem& head) {
  const Row row(head);
  const int wrongCode = row.Day(22900) > DateTextToDayNumber("12-06-2003") ? 4 : 20;
  if (row.Has(22900) && head.Code() == wrongCode) chk.PostKwRow(kWarning2, 22900, head.row, 1118);
}

// A partnership's are linked to their row, since its class rows have values of 22930 too.
ValueList Amounts22930(const KwDataItem& head) {
  const Instance linked(head);
  return linked.IsLinked() ? linked.Values(22930) : Row(head).Values(22930);
}

double SubRowSum22930(const KwDataItem& value) { return Row(value).SumSubRow(22930, value.subRow); }

// There is an amount of code 1, which no amount of code 3 exceeds.
void CheckAmounts22930(Chk& chk, const KwDataItem& head) {
  const Selection limits = WithCode(Amounts22930(head), 1);
  const Selection amounts = WithCode(Amounts22930(head), 3);
  if (limits.empty()) chk.PostKwRow(kError1, 22930, head.row, 903);
  for (const KwDataItem& limit : limits)
    for (const KwDataItem& amount : amounts)
      if (IsAbove(SubRowSum22930(amount), SubRowSum22930(limit))) chk.PostNode(kError1, limit, 904);
}

// An entry that holds anything needs code 1 of 28114 when it has 26115, or when its class row has
// code 1 of the cause. The notice stands where a new value of 28114 would go.
void RequireCode28114(Chk& chk, const KwDataItem& owner, int causeKw) {
  const Instance entry(owner);
  const bool isCalledFor = Row(owner).Code(causeKw) == 1 || entry.Has(26115);
  if (entry.LinkedRow() == 0 || !isCalledFor || entry.HasCode(28114, 1)) return;
  KwPos next = entry.PosOf(28114);
  if (KwExists(28114)) next.subRow = Values(28114).back().subRow + 1;
  chk.Post(kNotice7, next, kMsgMissing);
}

}  // namespace

void CheckRow22780(Chk& chk, const KwDataItem& head) {
  CheckDate22900(chk, head);
  if (IsOneOf(head.Code(), {7, 21})) CheckAmounts22930(chk, head);
  if (head.Code() == 23) chk.PostKwRow(kError1, 22780, head.row, 1115);
}

void ForbidCodes3And15(Chk& chk) {
  for (const KwDataItem& value : ValuesWithCode(27335, 3))
    chk.PostKwRow(kError1, 27335, value.row, 1113);
  for (const KwDataItem& value : ValuesWithCode(27334, 3))
    chk.PostKwRow(kError5, 27334, value.row, kMsgWithdrawnCode);
  chk.RefuseCode(kError5, 26109, 15);
}

void ForbidCode99(Chk& chk) {
  chk.RefuseCode(kError5, 26112, 99);
  chk.RefuseCode(kError5, 26114, 99);
}

void CheckCodes26101(Chk& chk, Interval yearsOfCode2) {
  for (const KwDataItem& owner : Values(26101)) {
    if (owner.Code() == 1) RequireCode28114(chk, owner, 26112);
    if (owner.Code() == 2 && yearsOfCode2.Contains(g_TaxYear)) RequireCode28114(chk, owner, 26114);
  }
}

}  // namespace kvw1z
