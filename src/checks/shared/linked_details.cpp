/*
 * Walks the head values of 13572, 13607 and 13768, opens the instance that each one links to, and
 * applies rules chosen by the head's code and the tax year. What differs between callers arrives
 * in DetailRules, so the same helpers serve both. Findings go to the amount concerned, except that
 * the rules on 16561 and on dates post at the head.
 */
#include "checks/shared/linked_details.h"

#include <algorithm>

namespace kvw1z {
namespace {

constexpr Codes kCodesThatNeed13584 = {
    Between(13, 15), Between(19, 21), Between(24, 27), 29, 30, 34, 36};

bool HasPositiveAmount(ValueList values) {
  return std::ranges::any_of(values, [](const KwDataItem& value) { return value.Amount() > 0; });
}

void RefuseAmounts13575(Chk& chk, const Instance& details, int message) {
  // Amounts under kCent, negative ones among them, do not count as present.
  for (const KwDataItem& amount : InMainColumn(details.Values(13575)))
    if (amount.Amount() >= kCent) chk.PostNode(kError1, amount, message);
}

// Only the first of these amounts is allowed, and each rules out 13575.
void CheckSoleAmount(Chk& chk, const Instance& details, std::span<const Field> soleAmounts) {
  // The count runs on across all the fields. With two amounts in the first field and one in the
  // second, the second and third amounts get 957.
  int count = 0;
  for (const Field& field : soleAmounts)
    for (const KwDataItem& amount : InMainColumn(details.Values(field.kw))) {
      if (++count > 1) chk.PostNode(kError1, amount, 957);
      // This runs for every sole amount, since the message depends on the field in which that
      // amount stands.
      RefuseAmounts13575(chk, details, field.message);
    }
}

// Amounts of 13575 need 13584.
void Require13584(Chk& chk, const Instance& details) {
  // The row's total decides, not the single amount: 2 and -2 in one row cancel out and need no
  // 13584.
  for (const KwDataItem& amount : details.Values(13575))
    if (IsAbove(Row(amount).Sum(13575), kCent)) chk.RequireBeside(kWarning2, amount, 13584, 877);
}

// 13588 does not go with 13587.
void Refuse13588Beside13587(Chk& chk, const Instance& details) {
  for (const KwDataItem& amount : details.Values(13588))
    if (Row(amount).Has(13587)) chk.PostNode(kWarning2, amount, 958);
}

void RequireCompanions(Chk& chk, const Instance& details) {
  for (const int kwNo : {16555, 13932, 16579, 31077, 13583, 31079})
    for (const KwDataItem& amount : details.Values(kwNo))
      if (amount.companion.empty()) chk.PostNode(kError5, amount, 1141);
}

// Code 1 of 16561 needs one of these amounts, and a positive one does not go with a positive rival.
void CheckAmountsOf16561(Chk& chk, const KwDataItem& head, std::initializer_list<int> kwNos,
                         ValueList rivals) {
  // The two findings below exclude each other: 576 needs all of kwNos to be absent, while 572
  // needs a positive amount in one of them. 572 does not depend on code 1 of 16561.
  const Instance details(head);
  const auto isPositive = [&](int kwNo) { return HasPositiveAmount(details.Values(kwNo)); };
  if (details.HasCode(16561, 1) && !details.HasAny(kwNos)) chk.PostNode(kWarning2, head, 576);
  if (std::ranges::any_of(kwNos, isPositive) && HasPositiveAmount(rivals))
    chk.PostNode(kWarning2, head, 572);
}

// The code groups do not overlap, so a head gets at most one of these checks. They differ in which
// keywords count as amounts and which as their rivals.
void CheckDetailsFrom2019(Chk& chk, const KwDataItem& head, const DetailRules& rules) {
  const Instance details(head);
  const ValueList own13576 = details.Values(13576);
  const int code = head.Code();
  if (code == 78) RequireCompanions(chk, details);
  if (IsOneOf(code, {57, 58, 74}))
    CheckAmountsOf16561(chk, head, {16555}, rules.any13576Counts ? Values(13576) : own13576);
  if (code == 14) CheckAmountsOf16561(chk, head, {16556, 16559}, details.Values(13577));
  if (IsOneOf(code, {44, 68, 77})) CheckAmountsOf16561(chk, head, {16555, 16558}, own13576);
}

}  // namespace

const KwDataItem* FindRowMissingIn13759() {
  // The excuse is tested only on the row that FindUnmatchedRow returns. When it applies, the
  // result is null and no further row is tried, so callers must expect null.
  const KwDataItem* value = FindUnmatchedRow(13579, 13759);
  return value && !Row(*value).HasCode(13579, {49, 51}) ? value : nullptr;
}

void CheckDetailsOf13572(Chk& chk, const DetailRules& rules) {
  for (const KwDataItem& head : Values(13572)) {
    const Instance details(head);
    if (head.Code() == 45) CheckSoleAmount(chk, details, rules.soleAmounts);
    if (g_TaxYear < 2005 && IsOneOf(head.Code(), kCodesThatNeed13584)) Require13584(chk, details);
    Refuse13588Beside13587(chk, details);
    if (g_TaxYear >= 2019) CheckDetailsFrom2019(chk, head, rules);
  }
}

void CheckDetailsOf13607(Chk& chk, const DetailRules& rules) {
  for (const KwDataItem& head : ValuesWithCode(13607, 45))
    CheckSoleAmount(chk, Instance(head), rules.soleAmounts);
}

void CheckDetailsOf13768(Chk& chk) {
  // The limit itself is allowed: 31 December 1971 passes and 1 January 1972 does not.
  const int lastDay = DateToDayNumber({31, 12, 1971});
  for (const KwDataItem& head : Values(13768))
    for (const KwDataItem& date : Instance(head).Values(13427))
      if (date.Day() > lastDay) chk.PostNode(kWarning2, head, 399);
}

}  // namespace kvw1z
