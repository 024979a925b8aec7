/*
 * Composes the first permanent record of a client and commits it to the right family file. The
 * switch to that file comes first, because the header takes language and province from relatives
 * who are looked up in it. NewHeader fills in what depends on the client alone, then exactly one
 * of MakeDependant, MakeSpouse and MakeAlone adds the family side. The save counter stays 0, by
 * which the load knows a new member.
 */
#include "keywords/records/member_creation.h"

#include <cstdlib>
#include <string>

#include "keywords/dictionary/keyword_numbers.h"
#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/record_body.h"
#include "platform/os/ascii.h"
#include "platform/os/guid.h"
#include "platform/os/numbers.h"
#include "sdk/session/config_file.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// The first save takes the names from here into the database, so they go in whole, as far as their
// fields hold them. A business, a trust or a partnership has one name: the client's last name.
void SetNames(PermRecHeader& header, const KvDbRec_t& client) {
  if (g_ReturnType != RT_T1) {
    header.SetText(field::Name, client.lastName, '\0');
    return;
  }
  header.SetText(field::LastName, client.lastName, '\0');
  header.SetText(field::FirstName, client.firstName, '\0');
}

void SetIdentity(PermRecHeader& header, const KvDbRec_t& client) {
  const int sin = client.sin;
  const int born = client.birthDate;
  header.clientNumber = client.clientNum;
  SetNames(header, client);
  // Leading zeros are kept: 12345678 becomes 012-345-678.
  header.SetText(field::Sin,
                 Format("%3.3d-%3.3d-%3.3d", sin / 1000000, sin / 1000 % 1000, sin % 1000));
  // The number is read as year, month, day and written the other way round: 19800305 becomes
  // 05-03-1980.
  header.SetText(field::BirthDate,
                 Format("%2.2d-%2.2d-%4.4d", born % 100, born / 100 % 100, born / 10000));
}

PermRecHeader NewHeader(const KvDbRec_t& client) {
  PermRecHeader header = PermRecHeader::Blank();
  SetIdentity(header, client);
  header.SetText(field::UserCode, g_UserCode, '\0');
  header.partnerId = header.linkedClientId = 0;
  header.recordStamp = header.saveTime = client.timeValue;
  header.dataVersion = static_cast<int16_t>(g_ProgramVersion);
  header.layout = PermRecHeader::kCurrentLayout;
  header.status = 0;
  header.saveCounter = 0;
  header.ClearMarks();
  return header;
}

void ShareLanguageAndProvince(PermRecHeader& header, const PermRecHeader& relative) {
  // Any language other than 2 becomes 1, an unset one included.
  header.SetText(field::Language, relative.Number(field::Language) == 2 ? "2" : "1");
  // The mask keeps the number below 64, so it fits two digits: 75 becomes 11.
  header.SetText(field::Province, Format("%2.2d", relative.Number(field::Province) & 0x3F));
}

void MakeSpouse(PermRecHeader& header, const CFamMemAllData& partner, bool commonLaw) {
  const PermRecHeader partnerHeader = PermRecHeader::Read(partner.GetPermRec());
  header.partnerId = partner.GetClientNum();
  header.SetText(field::MaritalStatus, commonLaw ? "07" : "02");
  header.SetText(field::Relationship, commonLaw ? "15" : " 2");
  // The opposite of the partner's code: 2 gives 1, and everything else, 0 included, gives 2.
  header.SetText(field::Kw702, partnerHeader.Number(field::Kw702) == 2 ? "1" : "2");
  ShareLanguageAndProvince(header, partnerHeader);
}

void MakeDependant(PermRecHeader& header, const CFamFile& family, int parentId) {
  // The link is set even if the parent is not in the family; then language and province stay as
  // the blank header has them.
  header.linkedClientId = parentId;
  header.SetText(field::MaritalStatus, "01");
  if (const CFamMemAllData* parent = family.GetMemberById(parentId))
    ShareLanguageAndProvince(header, PermRecHeader::Read(parent->GetPermRec()));
}

void MakeAlone(PermRecHeader& header) {
  header.SetText(field::Language, "1");
  if (g_ReturnType != RT_T1) return;
  header.SetText(field::Relationship, "01");
  header.SetText(field::Province, "01");
}

// A spouse whose partner is not in the family starts out alone.
PermRecHeader FirstHeader(const CFamFile& family, const KvDbRec_t& client, MemberLinks links) {
  PermRecHeader header = NewHeader(client);
  // The sign of `spouseOf` carries the kind of union: -20 looks up client 20 and makes a
  // common-law spouse.
  if (links.parentId != 0)
    MakeDependant(header, family, links.parentId);
  else if (const CFamMemAllData* partner = family.GetMemberById(std::abs(links.spouseOf)))
    MakeSpouse(header, *partner, /*commonLaw=*/links.spouseOf < 0);
  else
    MakeAlone(header);
  return header;
}

// The firm editions fill the client code up to the length of a GUID.
std::string FirstBody(const KvDbRec_t& client) {
  if (client.account.empty()) return {};
  // An account of 5 characters gets 7 spaces in front; one longer than 12 stays whole. The GUID
  // below then supplies only the characters behind the code.
  std::string code = Format("%12s", client.account.c_str());
  if (IsFirmEdition(kQuorvelEdition) || IsFirmEdition(kFenwarrowEdition))
    code += Slice(NewGuidString(), code.size());
  return BuildKwRecord(g_ReturnType == RT_T1 ? kw::ClientCode : 135, code);
}

int TargetFileId(const CFamFile& family, const KvDbRec_t& client, MemberLinks links) {
  // A relative joins the family at hand. A client on its own whose row names no file gets one
  // under its own number: client 30 goes to file 30.
  if (links.spouseOf != 0 || links.parentId != 0) return family.GetFileId();
  return client.fileId != 0 ? client.fileId : client.clientNum;
}

}  // namespace

FlatError CreateMemberRecord(CFamFile& family, const KvDbRec_t& client, MemberLinks links) {
  const FlatError error = family.SwitchTo(TargetFileId(family, client, links), family.GetYear());
  if (error != FlatError::kNone) return error;
  const PermRecHeader header = FirstHeader(family, client, links);
  // The body follows directly on the header's bytes; without an account the record is the header
  // alone.
  family.AddMember(client, std::string(header.Bytes()) + FirstBody(client));
  return family.Commit();
}

}  // namespace kvw1z
