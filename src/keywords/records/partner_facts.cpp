/*
 * Collects what the rules need to know of a member's relatives straight from stored records, not
 * from the value store. LoadPartnerFacts picks the relative by the member's role and fills
 * g_PartnerFacts, header first and bodies after it, so that later sources can override earlier
 * ones. It needs g_pCurrentFamily to be set to find anybody. HeadKw7001Is16 uses none of that
 * state and loads the client's family itself.
 */
#include "keywords/records/partner_facts.h"

#include <algorithm>
#include <initializer_list>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/client_facts.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"
#include "sdk/text/folding.h"
#include "sdk/text/intervals.h"

namespace kvw1z {
namespace {

// The body has a record of the keyword whose whole text is one of these.
bool RecFindKwText(KwRecordBody body, int kwNo, std::initializer_list<std::string_view> texts) {
  // The stored text is folded to upper case before it is compared, so the texts passed in must be
  // upper case already.
  for (const KwRecord& record : body)
    if (record.kwNo == kwNo && std::ranges::count(texts, FoldOemUpper(record.text)) != 0)
      return true;
  return false;
}

bool IsHeadOrSpouse(MemberRole role) { return role == ROLE_HH || role == ROLE_SPS; }

// With head 5 and spouse 6, member 5 gets 6, member 6 gets 5, and a dependant gets 5. A member
// whose role is head or spouse but whose id matches neither gets 0, for no partner.
int PartnerIdFor(MemberRole role) {
  const ClientCtx& client = g_ClientCtx;
  if (!IsHeadOrSpouse(role)) return client.headId;
  if (client.memberId == client.headId) return client.spouseId;
  return client.memberId == client.spouseId ? client.headId : 0;
}

void ReadHeaderFacts(const PermRecHeader& header, PartnerFacts& facts) {
  const int kw702 = header.Number(field::Kw702);
  facts.partner701 = header.Number(field::MaritalStatus);
  // Only 1 and 2 are passed on; any other number becomes 0.
  facts.partner702 = kw702 == 1 || kw702 == 2 ? kw702 : 0;
  facts.partner705 = header.Number(field::Relationship);
  facts.partnerSin = header.Text(field::Sin);
  // Only the year counts: born 15/11/1980, the partner is 43 in tax year 2023, whatever the month.
  facts.partnerAge = g_TaxYear - ToInt(Slice(header.Text(field::BirthDate), 6));
  facts.statusFlag = GetStatusBit(0, header.status);
}

void ReadSummaryCode(KwRecordBody body, PartnerFacts& facts) {
  // Sets the flags but never clears them, so it can run on the permanent and the year body in
  // turn, and a hit in either is enough.
  if (RecFindKwText(body, 14431, {"1"})) facts.partnerFlag = facts.statusFlag = true;
}

void ReadPermanentFacts(KwRecordBody body, PartnerFacts& facts) {
  facts.text1019 = body.Find(1019).value_or("").substr(0, 7);
  ReadSummaryCode(body, facts);
}

void ReadYearFacts(KwRecordBody body, PartnerFacts& facts) {
  facts.has13990or14056 = body.Has(13990) || body.Has(14056);
  facts.has13413 = body.Has(13413);
  facts.kw13990Is14to16 = RecFindKwText(body, 13990, {"14", "15", "16"});
  facts.has14038 = body.Has(14038);
  facts.kw12508Is1or2 = RecFindKwText(body, 12508, {"1", "2"});
  facts.has15043 = body.Has(15043);
  facts.has15085 = body.Has(15085);
  // A marital status in the year body replaces the one from the permanent header; without it the
  // header's stands.
  if (const auto status = body.Find(kw::MaritalStatus))
    facts.partner701 = ToInt(status->substr(0, 19));
  ReadSummaryCode(body, facts);
  // Both keywords are looked for in the whole body, not within one row.
  if (RecFindKwText(body, kw::StatusChange, {"4"}) && !RecFindKwText(body, 14551, {"5"}))
    facts.partnerFlag = true;
}

// Of a dependant's family head, only the permanent body is read.
void ReadFacts(const CFamMemAllData& partner, PartnerFacts& facts) {
  const bool isCouple = IsHeadOrSpouse(facts.memberRole);
  const std::string_view permRec = partner.GetPermRec();
  // Without a permanent record the header facts keep their defaults.
  if (isCouple && !permRec.empty()) ReadHeaderFacts(PermRecHeader::Read(permRec), facts);
  ReadPermanentFacts(KwRecordBody(PermRecBody(permRec)), facts);
  // The year record of plan 0 is read, whichever plan is loaded.
  if (isCouple) ReadYearFacts(KwRecordBody(YearRecBody(partner.GetRec(kRecYear, 0))), facts);
}

// Without its mark. Of a code that carries a text of its own, that text takes the code's place.
std::string ExtractKw7001Text(KwRecordBody body) {
  std::string text(body.Find(7001).value_or("").substr(0, 60));
  // The mark goes first, because the positions found below must hold for the text without it.
  if (const size_t mark = text.find(kMarkedByte); mark != std::string::npos) text.erase(mark, 1);
  const size_t ownText = text.find(kCodedTextSeparator);
  if (ownText == std::string::npos) return text;
  const size_t blank = text.find(' ');
  // The part before the first blank stays, provided that blank comes before the separator. With
  // SEP as the separator, "A BSEPC" gives "AC" and "BSEPC" gives "C".
  return text.substr(0, blank < ownText ? blank : 0) +
         text.substr(ownText + kCodedTextSeparator.size());
}

bool Kw7001Is16(std::string_view permRec) {
  return ToInt(ExtractKw7001Text(KwRecordBody(PermRecBody(permRec)))) == 16 &&
         IsOneOf(PermRecHeader::Read(permRec).Number(field::Province), {Between(1, 12), 18});
}

}  // namespace

void LoadPartnerFacts() {
  const MemberRole role = GetMemberRole();
  const int partnerId = PartnerIdFor(role);
  // Partner 0 never counts as already loaded, so the facts are then reset each time.
  if (partnerId != 0 && partnerId == g_PartnerFacts.partnerId && role == g_PartnerFacts.memberRole)
    return;
  // Resets every other fact before the early returns, so nothing of a previous partner survives
  // when there is no family or the partner is not in it.
  g_PartnerFacts = {.partnerId = partnerId, .memberRole = role};
  if (!g_pCurrentFamily) return;
  if (const CFamMemAllData* partner = g_pCurrentFamily->GetMemberById(partnerId))
    ReadFacts(*partner, g_PartnerFacts);
}

bool HeadKw7001Is16(int clientId) {
  if (!g_pCKvDb) return false;
  const FlatResult<KvDbRec_t> client = g_pCKvDb->GetKvDbRec(clientId);
  if (!client) return false;
  // Reads the stored family rather than g_pCurrentFamily, so changes not yet committed there do
  // not show.
  const FlatResult<CFamFile> family = CFamFile::Load(client->fileId, g_TaxYear);
  if (!family || !family->GetMemberById(clientId)) return false;
  const CFamMemAllData* head = family->GetMemberById(family->GetFamilyHeadId());
  return head && Kw7001Is16(head->GetPermRec());
}

}  // namespace kvw1z
