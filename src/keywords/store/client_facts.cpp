/*
 * Derives a client's age, family role, Quebec status and marital changes from the value store, the
 * session globals and g_ClientCtx. Nothing is cached, so an answer holds only for the values
 * stored at the time of the call. GetMemberRole also needs the head and spouse ids of the context
 * to be set.
 */
#include "keywords/store/client_facts.h"

#include "keywords/store/client_ctx.h"
#include "keywords/store/scopes.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// Where the year begins in dd-mm-yyyy.
constexpr size_t kYearOffset = 6;

const KwDataItem* LatestStatusChangeDate() {
  const KwDataItem* latest = nullptr;
  // Starting from 0 passes over dates without a positive day number. Of equal dates the first
  // stays.
  for (const KwDataItem& date : Values(kw::StatusChangeDate))
    if (date.Day() > (latest ? latest->Day() : 0)) latest = &date;
  return latest;
}

unsigned FlagOf(const KwDataItem& change) {
  switch (change.Number()) {
    case 1:
    case 6:
    case 7: return kChange1or6or7;
    case 2: return kChange2;
    case 3: return kChange3;
    case 4: return Row(change).HasCode(14551, 5) ? 0U : kChange4;
    case 8: return kChange8;
    case 9: return kChange9;
    default: return 0;
  }
}

}  // namespace

int GetAgeInTaxYear() {
  const std::string_view birthDate = GetKwText(kw::BirthDate);
  // Only the years count: a birth date of 31-12-2000 gives 20 for tax year 2020.
  return birthDate.empty() ? 0 : g_TaxYear - ToInt(Slice(birthDate, kYearOffset, 4));
}

int GetRelationshipCode() { return KwNumber(kw::Relationship); }

int Kw705LinkedClientId() {
  const KwDataItem* relationship = KwFirstNode(kw::Relationship);
  return g_ReturnType == RT_T1 && relationship ? relationship->CompanionNumber() : 0;
}

MemberRole GetMemberRole() {
  const int code = GetRelationshipCode();
  if (code == 0) return g_ClientCtx.memberClass;
  if (code == 1) return ROLE_HH;
  if (code == 2 || code == 15) return ROLE_SPS;
  const int relative = Kw705LinkedClientId();
  if (relative == g_ClientCtx.headId) return ROLE_DEP_HH;
  return relative == g_ClientCtx.spouseId ? ROLE_DEP_SPS : ROLE_NONE;
}

bool IsQuebecReturn() {
  if (g_ReturnType == RT_T1) return KwNumber(kw::Province) == 1;
  return g_ReturnType == RT_T3 && KwNumber(kw::TrustProvince) == 2;
}

bool FilesInQuebec() { return KwHasCode(kw::Jurisdiction, 2); }

StatusChanges GetStatusChangeFlags() {
  const KwDataItem* latest = LatestStatusChangeDate();
  StatusChanges changes;
  if (latest) changes.year = ToInt(Slice(latest->value, kYearOffset));
  // A change and its date share a row. With code 1 dated 2018 in row 1 and code 2 dated 2020 in
  // row 2, the result is kChange2 and 2020. Without a usable date, the flags of all changes are
  // combined.
  for (const KwDataItem& change : Values(kw::StatusChange))
    if (!latest || change.row == latest->row) changes.flags |= FlagOf(change);
  return changes;
}

}  // namespace kvw1z
