// Entries that the codes of a trust call for, or rule out.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/shared/pair_rules.h"
#include "checks/t3/chk_t3.h"

namespace kvw1z {
namespace {

void Require30927(Chk& chk) {
  if (!KwExists(30927)) chk.PostKw(kWarning2, 30927, 142);
}

// A row of 30068's code 1 with code 36 of 30929 calls for 30927.
void CheckCode36Of30929(Chk& chk) {
  const auto hasCode36 = [](const KwDataItem& head) { return Row(head).HasCode(30929, 36); };
  if (std::ranges::any_of(ValuesWithCode(30068, 1), hasCode36)) Require30927(chk);
}

// Code 1 of 30910 needs 30141 in the row of the 30138 that links to it.
void Require30141(Chk& chk) {
  for (const KwDataItem& answer : ValuesWithCode(30910, 1))
    if (const Instance allocation(answer);
        allocation.OwnerKwNo() == 30138 && !allocation.OwnerRow()->Has(30141))
      chk.PostKwAtNode(kWarning6, 30141, answer, kMsgRequired);
}

// Some 30910 has code 1, which rules out two provinces. When all of those have code 1 of 30140
// beside them, 30927 is needed.
void CheckAnswersOf30910(Chk& chk) {
  const Selection answers = ValuesWithCode(30910, 1);
  if (answers.empty()) {
    const KwDataItem* first = KwFirstNode(30910);
    return first ? chk.PostNode(kWarning6, *first, 141) : chk.PostKw(kWarning6, 30910, 141);
  }
  if (KwHasCode(kw::TrustProvince, {18, 19})) chk.PostKw(kWarning2, kw::TrustProvince, 143);
  const auto has30140 = [](const KwDataItem& answer) { return Row(answer).HasCode(30140, 1); };
  if (std::ranges::all_of(answers, has30140)) Require30927(chk);
}

void CheckTrustOfCode36(Chk& chk) {
  CheckAnswersOf30910(chk);
  if (KwHasCode(30927, 1)) chk.PostKw(kWarning2, 30927, 191);
}

// These keywords need their partner in the row.
void RequirePartners(Chk& chk) {
  constexpr std::pair<int, int> kPairs[] = {{14522, 14521}, {14521, 14522}, {30265, 30264}};
  for (const auto& [given, needed] : kPairs)
    for (const KwDataItem& value : Values(given)) chk.RequireBeside(kError5, value, needed);
}

// A person of code 1 or 2 needs 30015. Each value of 30001 has this reported anew.
void Require30015(Chk& chk) {
  for ([[maybe_unused]] const KwDataItem& cause : Values(30001))
    for (const KwDataItem& person : ValuesWithCode(30062, {1, 2}))
      if (!Instance(person).Has(30015)) chk.PostNode(kWarning2, person, 143);
}

}  // namespace

// Code 1 of 30705 or 30706 calls for 30771.
void ChkT3::CheckRows30705() {
  if (KwIsBlank(30771) && (KwHasCode(30705, 1) || KwHasCode(30706, 1)))
    PostKw(kWarning2, 30771, kMsgRequired, NameOf(30771));
}

// Before 2014, an instance of 30800 that has values needs 30398.
void ChkT3::CheckRows30398() {
  if (g_TaxYear >= 2014) return;
  for (const KwDataItem& link : Values(30800)) {
    const KwPos pos = Instance(link).PosOf(30398);
    if (pos.row != 0 && !Row(pos).Has(30398)) Post(kWarning2, pos, 1186);
  }
}

// Code 1 of 30809 calls for 30818.
void ChkT3::CheckRows30809() {
  if (const KwDataItem* cause = KwFindCode(30809, 1); cause && !KwHasValue(30818))
    PostKwAtNode(kWarning6, 30818, *cause, kMsgRequired);
}

void ChkT3::CheckRows30068() {
  const bool hasCode36 = KwHasCode(30243, 36);
  if (!hasCode36) CheckCode36Of30929(*this);
  Require30141(*this);
  if (hasCode36) CheckTrustOfCode36(*this);
  if (g_TaxYear >= 2017) RequirePartners(*this);
  CheckLimitsOf28533And28596(*this);
  if (KwHasCode(30044, 34) && !KwExists(31455))
    PostKw(kWarning2, 31455, kMsgRequired, NameOf(31455));
  if (g_TaxYear >= 2025 && KwHasCode(30243, 18)) Require30015(*this);
}

}  // namespace kvw1z
