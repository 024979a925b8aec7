// What a trust has to enter: its basic facts, and the details of the persons that it reports.
#include <algorithm>

#include "checks/base/vocabulary.h"
#include "checks/t3/chk_t3.h"

namespace kvw1z {
namespace {

using KwNos = std::initializer_list<int>;

// The codes of 31361 to 31364 and 31380 under which a person is reported.
constexpr Codes kReported = {1, 2, 4, 5};
constexpr int kMsgNobodyReported = 327;
constexpr int kMsgNoDetails = 328;

// An answer of 1 calls for a keyword in its row.
void RequireIfYes(Chk& chk, const KwDataItem& answer, int kwNo) {
  if (answer.Number() == 1) chk.RequireBeside(kError5, WithoutColumn(answer), kwNo);
}

void RequireFollowUps(Chk& chk) {
  for (const KwDataItem& answer : Values(31395)) RequireIfYes(chk, answer, 30486);
  for (const KwDataItem& answer : Values(31401))
    if (Instance(answer).OwnerKwNo() == 30524) RequireIfYes(chk, answer, 30217);
  for (const KwDataItem& answer : Values(31402)) RequireIfYes(chk, answer, 30772);
}

bool AnyHasCode(KwNos kwNos, const Codes& codes) {
  return std::ranges::any_of(kwNos, [&](int kwNo) { return KwHasCode(kwNo, codes); });
}

// A trust that has to report persons reports at least one, and likewise to Quebec.
void RequireSomePerson(Chk& chk) {
  if (!AnyHasCode({31366, 31367}, 1) || KwExists(31368)) return;
  if (KwHasCode(31365, {2, 3}) && !AnyHasCode({31361, 31362, 31363, 31364, 31380}, kReported))
    chk.PostNode(kWarning6, *KwFirstNode(31365), kMsgNobodyReported);
  if (KwHasCode(31365, {1, 3}) && !AnyHasCode({31443, 31444, 31445, 31446, 31447}, 1))
    chk.PostNode(kWarning6, *KwFirstNode(31365), kMsgNobodyReported,
                 InLanguage(" for Quebec", " pour Qu\351bec"));
}

// One of the keywords is there; otherwise the first of them is asked for, beside `at`.
bool RequireAny(Chk& chk, const Scope& scope, const KwPos& at, KwNos kwNos, int message) {
  const bool isThere = scope.HasAny(kwNos);
  if (!isThere) chk.PostKwAtNode(kWarning2, *kwNos.begin(), at, message);
  return isThere;
}

// A person needs one keyword of each of two groups. Only the first gap is reported.
struct Particulars {
  KwNos firstGroup;
  KwNos secondGroup;
};

void RequireParticulars(Chk& chk, const Scope& scope, const KwPos& at,
                        const Particulars& particulars) {
  if (RequireAny(chk, scope, at, particulars.firstGroup, 723))
    RequireAny(chk, scope, at, particulars.secondGroup, 723);
}

// A table whose persons have their particulars and at least one detail in their own row.
struct PersonTable {
  int reportedKw;
  Particulars particulars;
  KwNos details;
};

const PersonTable kPersonTables[] = {
    {31363, {{30015, 30016}, {30018, 30019, 30017}}, {30522, 31397, 31399, 31398, 31396, 31400}},
    {31364, {{30778, 31405}, {30780, 30779}}, {30773, 31394, 31382, 31393, 31404, 31403}},
    {31380, {{31376, 31413}, {31378, 31377}}, {31407, 31408, 31409, 31410, 31411, 31412}},
};

Selection ReportedPersons(int reportedKw) {
  return Where(Values(reportedKw),
               [](const KwDataItem& value) { return kReported.Contains(value.Number()); });
}

void CheckPersons(Chk& chk, const PersonTable& table) {
  for (const KwDataItem& person : ReportedPersons(table.reportedKw)) {
    RequireParticulars(chk, Row(person), person, table.particulars);
    RequireAny(chk, Row(person), person, table.details, kMsgNoDetails);
  }
}

// These have their particulars in the entry of 30062.
void CheckPersons31362(Chk& chk) {
  for (const KwDataItem& person : ReportedPersons(31362)) {
    if (const KwDataItem* link = Row(person).First(30062))
      RequireParticulars(chk, Instance(*link), *link, {{30015, 30016}, {30018, 30019, 30017}});
    RequireAny(chk, Row(person), person, {30470, 31388, 31389, 31390, 31379, 31391}, kMsgNoDetails);
  }
}

// The code of 30138 decides which details count, in the row and in the entry of 30139.
bool HasDetails30138(const Row& row) {
  const KwDataItem* link = row.First(30139);
  const auto entryHasAny = [link](KwNos kwNos) { return link && Instance(*link).HasAny(kwNos); };
  if (row.HasAny({30143, 30887})) return true;
  if (IsOneOf(row.Number(30138), {5, 6, 9, 10})) return entryHasAny({31415, 31416, 31417});
  return row.Has(30141) || entryHasAny({31398, 31396, 31400});
}

// These have their particulars in the entry of 30139.
void CheckPersons31361(Chk& chk) {
  for (const KwDataItem& person : ReportedPersons(31361)) {
    const Row row(person);
    if (const KwDataItem* link = row.First(30139))
      RequireParticulars(chk, Instance(*link), *link, {{30015, 30016}, {30018, 30017}});
    if (row.Has(30138) && !HasDetails30138(row))
      chk.PostKwAtNode(kWarning2, 30138, person, kMsgNoDetails);
  }
}

}  // namespace

void ChkT3::CheckRequiredInfo() {
  for (const int kwNo : {kw::Name, kw::TrustProvince, 30039})
    if (KwIsBlank(kwNo)) PostKw(kError5, kwNo, kMsgRequired);
  RequireFollowUps(*this);
  if (g_TaxYear < 2023) return;
  RequireSomePerson(*this);
  CheckPersons31362(*this);
  for (const PersonTable& table : kPersonTables) CheckPersons(*this, table);
  CheckPersons31361(*this);
}

}  // namespace kvw1z
