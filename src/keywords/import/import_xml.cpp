/*
 * Takes an update from request text to saved member. The text is parsed, the family path is
 * compared with the session's own, the family is opened for change, and the client joins it if it
 * is not a member yet. Then the member's values are loaded into a global store, changed by the
 * request, checked and saved. Store and client context are shared by all updates, so both are
 * cleared before the load. A step that fails returns its code up to ImportFamily, which adds a
 * closing message.
 */
#include "keywords/import/import_xml.h"

#include "checks/factory/factory.h"
#include "keywords/import/attachments.h"
#include "keywords/import/family_path.h"
#include "keywords/import/joining_member.h"
#include "keywords/import/request_levels.h"
#include "keywords/records/member_load.h"
#include "keywords/records/member_save.h"
#include "keywords/records/partner_facts.h"
#include "keywords/records/return_period.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/notes.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

// The note context must not outlive the family that it points into.
class NoteScope {
 public:
  NoteScope(CFamMemAllData* member, int plan) { g_NoteCtx = {member, plan}; }
  ~NoteScope() { g_NoteCtx = {}; }
  NoteScope(const NoteScope&) = delete;
  NoteScope& operator=(const NoteScope&) = delete;
};

Diagnostics RunChecks() {
  DeriveReturnPeriod();  // the request may have changed the year end
  const std::unique_ptr<Chk> checks = CreateAndRunChecks();
  // Without a check object there are no findings, and listBEmpty keeps the value it had.
  if (!checks) return {};
  g_ClientCtx.listBEmpty = checks->Findings().listB.empty();
  return checks->Findings();
}

}  // namespace

SdkResult CImportXML2KW::ImportRequestFile(std::string_view requestPath) {
  const FileContent request = ReadFile(requestPath);
  // A status of kFailed goes on to the next test, which reports it, like an empty file, when no
  // bytes were read.
  if (!request && request.status != FileStatus::kFailed)
    return Fail(KVW1Z_E_REQUEST_FILE_OPEN, "Could not open: " + HostText(requestPath));
  if (request.bytes.empty())
    return Fail(KVW1Z_E_REQUEST_FILE_LENGTH, "Could not read: " + HostText(requestPath));
  return ImportRequestBuffer(request.bytes);
}

SdkResult CImportXML2KW::ImportRequestBuffer(std::string_view requestText) {
  // Must live until the import returns, because the entries made from it hold views into its text.
  FM_XMLNode request;
  if (const std::optional<XmlError> error = request.Load(requestText))
    return Fail(KVW1Z_E_REQUEST_PARSE, "Could not parse the request: " + error->Text());
  return ImportFamily(request);
}

SdkResult CImportXML2KW::ImportFamily(const FM_XMLNode& request) {
  const int fileId = FamilyFileId(familyPath_);
  const int year = FamilyYearOf(familyPath_);
  const std::string ownPath = g_pCKVFileDir.value().FamilyPath(fileId, year);
  // A bare file name is not compared; one with a folder must lead to the file that the session
  // would open for this number and year.
  if (HasFolder(familyPath_) && !IsSameFamilyPath(familyPath_, ownPath))
    return Fail(KVW1Z_E_PATH_MISMATCH,
                "Path different from SDK initialization: " + HostText(familyPath_));

  FlatResult<CFamFile> family = CFamFile::OpenForChange(fileId, year);
  if (!family) return Fail(KVW1Z_E_FAMILY_DATA, "Could not open: " + HostText(ownPath));
  const SdkResult result = ImportClient(*family, DescendToClient(request));
  // Comes before the result is tested, so that surplus elements are reported after a failed import
  // too.
  ReportFurtherElements(response_, request);
  if (result != KVW1Z_S_OK) return Fail(result, Format("Could not import client %d", clientId_));
  return KVW1Z_S_OK;
}

SdkResult CImportXML2KW::ImportClient(CFamFile& family, const FM_XMLNode& client) {
  // The element is checked before EnsureMember, so a request for another client or without data
  // adds nobody to the family.
  if (const SdkResult result = CheckClientElement(client); result != KVW1Z_S_OK) return result;
  if (const SdkResult result = EnsureMember(family); result != KVW1Z_S_OK) return result;
  return UpdateMember(family, client);
}

SdkResult CImportXML2KW::CheckClientElement(const FM_XMLNode& client) {
  // The one refusal here without a message of its own; the closing message of ImportFamily is all
  // that the host reads about it.
  if (client.GetXmlTag() != "CLIENT") return KVW1Z_E_REQUEST_NODE;
  // An ID that reads as 0 is not compared, and the client of the call is used.
  if (const int id = ToInt(client.GetAttrib("ID")); id != 0 && id != clientId_)
    return Fail(KVW1Z_E_CLIENT_ID_MISMATCH,
                Format("ClientID in import XML (%d) not same as ClientID in function call (%d)", id,
                       clientId_));
  if (!client.FindChild("KEYWORDS") && !client.FindChild("ATTACHMENTS"))
    return Fail(KVW1Z_E_NO_IMPORT_DATA,
                Format("No KEYWORDS or ATTACHMENT data in import file for client %d", clientId_));
  return KVW1Z_S_OK;
}

SdkResult CImportXML2KW::EnsureMember(CFamFile& family) {
  if (family.GetMemberById(clientId_) != nullptr) return KVW1Z_S_OK;
  const FlatError error = JoinFamily(family, clientId_);
  if (error == FlatError::kNone) return KVW1Z_S_OK;
  if (error == FlatError::kNotFound)
    return Fail(KVW1Z_E_CLIENT_NOT_IN_FAMILY,
                Format("Client %d does not exist in family", clientId_));
  if (error == FlatError::kFull)
    return Fail(KVW1Z_E_FAMILY_DATA, Format("Client %d cannot join a family of %zu members",
                                            clientId_, kMaxFamilyMembers));
  return Fail(KVW1Z_E_FAMILY_DATA, Format("Could not add client %d to the family (error %d)",
                                          clientId_, static_cast<int>(error)));
}

SdkResult CImportXML2KW::UpdateMember(CFamFile& family, const FM_XMLNode& client) {
  KwTableClear();
  ClientCtxReset();
  // The checks read the partner facts again when the request changes the role.
  const CurrentFamily current(family);
  // EnsureMember has run by now, so the member is found. As a local declared after the family
  // became current, this scope ends before that one.
  const NoteScope notes(family.GetMemberById(clientId_), plan_);
  LoadResult loaded = LoadMemberKwData(family, clientId_, plan_);
  if (!loaded) return Fail(KVW1Z_E_FAMILY_DATA, loaded.error);

  // A return before Keep destroys this object, which puts the attachment folder back. Keep must
  // therefore follow a successful save: called earlier, it would leave new files behind for values
  // that were not saved.
  AttachmentFiles files(clientId_);
  ApplyRequest(client, files);
  // The checks run as an argument, so they have finished on the changed values before the save
  // begins, and it receives their findings.
  const RecordOutcome saved = SaveMemberKwData(family, loaded.member, RunChecks());
  if (!saved) return Fail(KVW1Z_E_FAMILY_DATA, saved.error);
  files.Keep();
  return KVW1Z_S_OK;
}

void CImportXML2KW::ApplyRequest(const FM_XMLNode& client, AttachmentFiles& files) {
  // Cleared after the load, so that the flags found later come from this request and what follows
  // it.
  g_ClientCtx.changedFlags = 0;
  // One object serves both elements, so the placement that the keywords leave behind still holds
  // for the attachments. Keywords go first, whatever their order in the request.
  KeywordImport values(response_);
  if (const FM_XMLNode* keywords = client.FindChild("KEYWORDS")) values.ApplyKeywords(*keywords);
  if (const FM_XMLNode* attachments = client.FindChild("ATTACHMENTS"))
    ImportAttachments(*attachments, files, values, response_);
}

SdkResult CImportXML2KW::Fail(SdkResult result, std::string_view message) {
  ReportXmlError(response_, message);
  return result;
}

}  // namespace kvw1z
