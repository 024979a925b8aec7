// Rules that depend on the age of the member or the partner, and the amounts of 13404's rows.
#include "checks/base/vocabulary.h"
#include "checks/t1/chk_t1.h"
#include "keywords/dictionary/dictionary.h"
#include "keywords/store/client_facts.h"
#include "keywords/store/value_table.h"

namespace kvw1z {
namespace {

// The codes of 13404.
constexpr int kMembersRow = 1;
constexpr int kPartnersRow = 2;

struct AgeLimit {
  int rowCode;
  int message;
  int messageBefore2007;

  int MessageOfYear() const { return g_TaxYear < 2007 ? messageBefore2007 : message; }
};

constexpr AgeLimit kMembersLimit = {kMembersRow, 52, 948};
constexpr AgeLimit kPartnersLimit = {kPartnersRow, 53, 949};

bool IsOverAgeLimit(int age) { return age >= (g_TaxYear < 2007 ? 70 : 72); }

// A partner outside the family file is described in a row of 12508.
int PartnerAge() {
  if (g_PartnerFacts.partnerAge != 0) return g_PartnerFacts.partnerAge;
  const KwDataItem* partner = KwFindCode(12508, 1);
  const KwDataItem* birthDate = partner ? Row(*partner).First(kw::PartnerBirthDate) : nullptr;
  return birthDate ? g_TaxYear - ToInt(Slice(birthDate->value, 6, 4)) : 0;
}

// From 60 to 70, 17040 needs 12607 or the keyword of the province.
void CheckKw17040(Chk& chk, int age) {
  if (!Between(60, 70).Contains(age) || !KwHasValue(17040)) return;
  if (!KwHasValue(12607) && !KwHasValue(IsQuebecReturn() ? 12326 : 12327))
    chk.PostKw(kWarning2, 17040, 658);
}

// Three other amounts cover the total of 13100.
void CheckTotal13100(Chk& chk) {
  const KwDataItem* first = KwFirstNode(13100);
  if (first && IsAbove(KwSum(13100), KwSum(13208) + KwSum(12240) + KwSum(12315) + kHalfCent))
    chk.PostKwRow(kWarning2, 13100, first->row, 667);
}

// At 71 a person's row may hold no 13405 of code 4, and over the limit no amount at all.
void CheckAgeLimit(Chk& chk, const AgeLimit& limit, int age) {
  const KwDataItem* head = KwFindCode(13404, limit.rowCode);
  if (!head) return;
  const Row row(*head);
  if (const KwDataItem* amount = row.FindCode(13405, 4); amount && age == 71)
    chk.Post(kWarning2, PosOf(13405, amount->row, amount->subRow), limit.message);
  if (IsOverAgeLimit(age) && row.HasAny({13405, 13406}))
    chk.PostKwRow(kWarning2, row.Has(13406) ? 13406 : 13405, row.No(), limit.MessageOfYear());
}

// A member without a row is held to the limit at 12688.
void CheckAgeLimits(Chk& chk, int age) {
  CheckAgeLimit(chk, kMembersLimit, age);
  if (IsOverAgeLimit(age) && !KwHasCode(13404, kMembersRow) && KwHasValue(12688))
    chk.PostKw(kWarning2, 12688, kMembersLimit.MessageOfYear());
  CheckAgeLimit(chk, kPartnersLimit, PartnerAge());
}

// The generic pass reports a required keyword that has no value at all.
bool IsLeftToGenericPass(int kwNo, KwPos pos) {
  pos.kwIndex = FindKeywordIndex(kwNo);
  const KwDataItem* value = KwNodeAtPos(pos);
  return AttrOf(pos.kwIndex).RequiredLevel() != 0 && !(value && value->value.empty());
}

// Amounts of 13405 and 13406 need 13351, which belongs in a row of code 5.
void Require13351(Chk& chk) {
  if (!KwIsBlank(13351) || !(KwHasValue(13405) || KwHasValue(13406))) return;
  const KwDataItem* head = KwFindCode(13404, 5);
  if (!head)
    chk.PostKw(kWarning2, KwHasValue(13406) ? 13406 : 13405, 270);
  else if (!IsLeftToGenericPass(13351, *head))
    chk.PostKwRow(kWarning2, 13351, head->row, 270);
}

// In each row, code 3 of 13406 stays within code 2.
void CheckCode3Of13406(Chk& chk) {
  for (const KwDataItem& head : Values(13404)) {
    const double portion = Row(head).SumCodes(13406, 3);
    if (!IsSameAmount(portion, 0) && IsAbove(portion, Row(head).SumCodes(13406, 2)))
      chk.Post(kWarning2, PosOf(13406, head.row, head.subRow), 283);
  }
}

// Nothing when neither 13404 nor 11034 has code 1.
std::optional<double> MembersTotal() {
  const KwDataItem* head = KwFindCode(13404, kMembersRow);
  if (!head) head = KwFindCode(11034, 1);
  if (!head) return std::nullopt;
  double total = Row(*head).SumCodes(13405, {3, 4, 5}) + Row(*head).SumCodes(13406, {1, 2});
  for (const KwDataItem& amount : ValuesWithCode(11034, 1))
    total += Row(amount).Sum(g_TaxYear >= 2014 ? 11034 : 13397);
  return total;
}

// From 1995, 12688 and 14176 each stay within the member's total.
void CheckWithinMembersTotal(Chk& chk) {
  if (g_TaxYear < 1995 || !(KwHasValue(12688) || KwHasValue(14176))) return;
  const std::optional<double> total = MembersTotal();
  if (!total && KwHasValue(12688))
    chk.PostKw(kWarning2, 12688, 290);
  else if (!total)
    chk.PostKw(kWarning2, 14176, 971);
  else if (IsAbove(KwSum(12688), *total + kDime))
    chk.PostKw(kWarning2, 12688, 291);
  else if (IsAbove(KwSum(14176), *total + kDime))
    chk.PostKw(kWarning2, 14176, 972);
}

// 12688 stays within 12689, and both within 12686 and 14404 together.
void CheckLimitsOf12688(Chk& chk) {
  if (KwIsBlank(14404)) chk.CheckRowsMatch(kError1, 12688, 12686, 284);
  chk.CheckRowsMatch(kError1, 12688, 12689, 284);
  for (const int kwNo : {12688, 12689})
    if (IsAbove(KwSum(kwNo), KwSum(14404) + KwSum(12686))) chk.PostKw(kWarning2, kwNo, 285);
  if (IsAbove(KwSum(12689), kCent) && IsAbove(KwSum(12688), KwSum(12689)))
    chk.PostKw(kWarning2, 12688, 286);
}

// In Quebec up to 2003, the first of these amounts is reported from the age of 55.
void CheckAmountsFrom55(Chk& chk, int age) {
  if (g_TaxYear > 2003 || age < 55 || !IsQuebecReturn()) return;
  for (const int kwNo : {13609, 13610, 13397})
    if (KwHasValue(kwNo)) return chk.PostNode(kWarning2, *KwFirstNode(kwNo), 638);
}

}  // namespace

void ChkT1::CheckAgeRules13404() {
  const int age = GetAgeInTaxYear();
  CheckKw17040(*this, age);
  CheckTotal13100(*this);
  CheckAgeLimits(*this, age);
  Require13351(*this);
  CheckCode3Of13406(*this);
  CheckWithinMembersTotal(*this);
  CheckLimitsOf12688(*this);
  CheckAmountsFrom55(*this, age);
}

// A minor with a marital status other than 1 is reported by the update that sets either value.
void ChkT1::CheckUnder18Married() {
  const KwDataItem* birthDate = KwFirstNode(kw::BirthDate);
  const KwDataItem* status = KwFirstNode(kw::MaritalStatus);
  if (!birthDate || !status || status->Number() == 1 || GetAgeInTaxYear() >= 18) return;
  if (birthDate->state == ValueState::kImported || status->state == ValueState::kImported)
    PostKw(kWarning2, kw::BirthDate, 370);
}

}  // namespace kvw1z
