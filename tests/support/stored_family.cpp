/*
 * Sets up a client database and changes family files directly, with no session around them.
 * ChangeHeader and SetSin both end in Change, which opens the file, makes sure the client is in
 * it, applies the caller's function and commits.
 */
#include "support/stored_family.h"

#include "sdk/session/session.h"

namespace kvw1z {

void StoredFamilyTest::OpenDatabase(ReturnType type, int taxYear) {
  // Sets the globals itself, as no session does it here.
  g_DataFolder = data_.Path();
  g_ReturnType = type;
  g_TaxYear = taxYear;
  OpenClientDatabase(g_DataFolder, type, taxYear);
}

int StoredFamilyTest::NewClient(int fileId, MemberRole role) {
  return g_pCKvDb->AddClient({.fileId = fileId, .role = role}).value();
}

FlatError StoredFamilyTest::Change(int clientNum, int year,
                                   const std::function<void(CFamMemAllData&)>& change) {
  const KvDbRec_t row = Row(clientNum);
  // The file is found through the client's row, so NewClient must have entered the client first. A
  // failed open is returned as an error before anything is changed.
  auto family = CFamFile::OpenForChange(row.fileId, year);
  if (!family) return family.Error();
  family->AddMember(row, std::string(PermRecHeader().Bytes()));
  // Without a function the client still joins the file, and that alone is committed.
  if (change) change(*family->GetMemberById(clientNum));
  return family->Commit();
}

FlatError StoredFamilyTest::ChangeHeader(int clientNum, int year,
                                         const std::function<void(PermRecHeader&)>& change,
                                         std::string_view body) {
  return Change(clientNum, year, [&](CFamMemAllData& member) {
    PermRecHeader header = PermRecHeader::Read(member.GetPermRec());
    change(header);
    // The record is rewritten whole from the header and the given body, so the default empty body
    // drops one that was stored before.
    member.WriteRec(kRecPermanent, 0, std::string(header.Bytes()).append(body));
  });
}

FlatError StoredFamilyTest::SetSin(int clientNum, int year, std::string_view sin,
                                   std::string_view body) {
  return ChangeHeader(
      clientNum, year, [&](PermRecHeader& header) { header.SetText(field::Sin, sin); }, body);
}

}  // namespace kvw1z
