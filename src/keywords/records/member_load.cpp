/*
 * Brings one member of a family into the store and the client context. Both records are checked
 * before the context is touched; then come the roll forward, the header's keywords, the two
 * bodies, and at last the facts and defaults that OpenClient derives. Each step relies on what the
 * earlier ones left in the store or the context. On success the caller gets the headers as they
 * were before the roll forward, for the save to continue from.
 */
#include "keywords/records/member_load.h"

#include "keywords/records/body_load.h"
#include "keywords/records/client_defaults.h"
#include "keywords/records/partner_facts.h"
#include "keywords/records/return_period.h"
#include "keywords/records/roll_forward.h"
#include "keywords/rules/jurisdictions.h"
#include "keywords/rules/setup_option.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

LoadResult Failure(const char* pattern, int memberId) { return {{Format(pattern, memberId)}, {}}; }

void FillClientCtx(const CFamFile& family, const CFamMemAllData& member, int plan,
                   const LoadedMember& loaded) {
  ClientCtx& ctx = g_ClientCtx;
  ctx.familyFileId = family.GetFileId();
  ctx.memberId = member.GetClientNum();
  ctx.plan = plan;
  ctx.memberClass = member.GetClientType();
  ctx.headId = family.GetFamilyHeadId();
  ctx.spouseId = family.GetFamilySpouseId();
  ctx.newMember = loaded.permHeader.saveCounter == 0;
  // Only bits 2 and 7 are held over; MarkKeywordChanged drops them when an update touches a
  // keyword that makes the results stale.
  ctx.oldYearBits = loaded.yearHeader.status & (StatusBit(2) | StatusBit(7));
}

// Older headers tell a common-law spouse by the relationship alone.
void CompleteMaritalStatus(PermRecHeader& header) {
  const int status = header.Number(field::MaritalStatus);
  // Status 0 becomes 07 in any year, but status 1 only before 2001; from then on it is left as
  // stored.
  if (header.Number(field::Relationship) == 15 &&
      (status == 0 || (status == 1 && g_TaxYear < 2001)))
    header.SetText(field::MaritalStatus, "07");
}

// Works on a copy, so the completed marital status reaches the store but not the header that goes
// back to the caller.
void LoadPermHeaderKws(PermRecHeader header) {
  if (g_ReturnType == RT_T1) CompleteMaritalStatus(header);
  for (const HeaderValue& stored : HeaderValues(header, g_ReturnType))
    if (const KwPos pos = PosOf(stored.kwNo); pos.kwIndex >= 0)
      KwInsert(KwNewItem(pos, stored.value, stored.companion,
                         stored.marked ? ValueState::kMarked : ValueState::kPlain));
}

// The codes that the reader collects in the permanent body reach the rules of the year body.
bool LoadBodies(std::string_view permRec, std::string_view yearRec) {
  std::vector<int> codes;
  // The permanent body must be read first, to collect the codes, and if it fails the year body is
  // not read. Each body is converted from the data version in its own header, since the two can
  // differ.
  return ReadKwRecBuffer(PermRecHeader::Read(permRec).dataVersion, PermRecBody(permRec),
                         kPermBodyCapacity, &codes) &&
         ReadKwRecBuffer(YearRecHeader::Read(yearRec).dataVersion, YearRecBody(yearRec),
                         kYearBodyCapacity, &codes);
}

void OpenT1Client(const CFamFile& family, const PermRecHeader& header) {
  if (header.partnerId == 0 && header.linkedClientId == 0) {
    T1OfficeDefaults();
    g_ClientCtx.singleMemberFamily = family.GetMemberCount() == 1;
  }
  T1PostLoadDefaults();
}

// Only a partnership's defaults count towards its jurisdictions.
void OpenClient(const CFamFile& family, const PermRecHeader& header) {
  // Lives until the function ends, so it covers all the steps below.
  const CurrentFamily current(family);
  LoadPartnerFacts();
  ApplySetupOption1055();
  if (g_ReturnType == RT_T5013) T5013ClientOpenDefaults();
  ComputeJurisdictionSet();
  if (g_ReturnType == RT_T1) OpenT1Client(family, header);
  if (g_ReturnType == RT_T2) T2ClientOpenDefaults();
  if (g_ReturnType == RT_T3) T3ClientOpenDefaults();
  // Comes after the defaults, so that the period is derived from the completed store.
  DeriveReturnPeriod();
}

}  // namespace

LoadResult LoadMemberKwData(CFamFile& family, int memberId, int plan) {
  CFamMemAllData* member = family.GetMemberById(memberId);
  if (!member) return Failure("Client %d does not exist in family", memberId);
  if (!IsWholePermRec(member->GetPermRec()))
    return Failure("Could not read the permanent record of client %d", memberId);
  // An empty year record is accepted, as the member may have none yet; one that is there but not
  // whole is refused.
  const std::string_view ownYearRec = member->GetRec(kRecYear, plan);
  if (!ownYearRec.empty() && !IsWholeYearRec(ownYearRec))
    return Failure("Could not read the year record of client %d", memberId);

  // Copied now, because the roll forward below works on the member itself.
  const LoadedMember loaded{PermRecHeader::Read(member->GetPermRec()),
                            YearRecHeader::Read(ownYearRec)};
  FillClientCtx(family, *member, plan, loaded);
  if (plan == 0)
    if (RecordOutcome rolled = RollForward(family, *member); !rolled)
      return {std::move(rolled), {}};

  LoadPermHeaderKws(loaded.permHeader);
  // The year record is fetched anew rather than taken from `ownYearRec`, which was read before the
  // roll forward and may no longer be the current one.
  if (!LoadBodies(member->GetPermRec(), member->GetRec(kRecYear, plan)))
    return Failure("The stored values of client %d are too many to load", memberId);
  OpenClient(family, loaded.permHeader);
  return {{}, loaded};
}

}  // namespace kvw1z
