/*
 * Builds the FAMILY and CLIENT elements of a response from stored member records. Both public
 * exports end in AddClient, which walks the children of the client template and adds a section for
 * each KEYWORDS or DIAGNOSTICS element it meets, so the template decides which sections appear, in
 * what order and how often.
 */
#include "platform/kvwkw/export_kw_xml.h"

#include "platform/kvwflat/fam_file.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/record_headers.h"
#include "platform/kvwflat/stored_diagnostic.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/kvwkw/keywords_xml.h"
#include "platform/kvwkw/kw_list.h"
#include "platform/kvwkw/response_header.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

FM_XMLNode& AddFamily(FM_XMLNode& root, const CFamFile& family) {
  return root.MakeChildEnd("FAMILY").SetAttrib("file", family.GetFileId());
}

}  // namespace

void CExportKwXML::ExportHeader(FM_XMLNode& root, const FM_XMLNode& request) const {
  AddResponseHeader(root, list_.Product(), list_.TaxYear());
  const FM_XMLNode* clientTemplate = request.FindChild("CLIENTTEMPLATE");
  // The whole request is copied into the response, not just its template.
  if (clientTemplate && EqualsIgnoringCase(clientTemplate->GetAttrib("echo"), "true"))
    root.AppendChild(request);
}

bool CExportKwXML::ExportFamily(FM_XMLNode& root, const CFamFile& family,
                                const FM_XMLNode& clientTemplate) const {
  FM_XMLNode& familyNode = AddFamily(root, family);
  // The first member that fails ends the export, but the FAMILY and the clients written before it
  // stay under the root, so a caller that gets false holds a partial tree.
  for (const CFamMemAllData* member : family.Members())
    if (!AddClient(familyNode, *member, 0, clientTemplate)) return false;
  return true;
}

bool CExportKwXML::ExportClient(FM_XMLNode& root, const CFamFile& family,
                                const CFamMemAllData& member, int plan,
                                const FM_XMLNode& clientTemplate) const {
  return AddClient(AddFamily(root, family), member, plan, clientTemplate);
}

bool CExportKwXML::AddClient(FM_XMLNode& familyNode, const CFamMemAllData& member, int plan,
                             const FM_XMLNode& clientTemplate) const {
  // Tested before the CLIENT is made, so a refused member leaves no element of its own behind.
  if (member.GetPermRec().size() < kPermHeaderSize) return false;
  FM_XMLNode& client = familyNode.MakeChildEnd("CLIENT");
  client.SetAttrib("ID", member.GetClientNum());
  client.SetAttrib("type", MemberRoleName(member.GetClientType()));
  // Plan 0 writes no plan attribute; any other plan is given as its letter.
  if (plan != 0) client.SetAttrib("plan", std::string(1, PlanLetter(plan)));

  // Template children with other tags are passed over without an error.
  for (const FM_XMLNode& asked : clientTemplate.Children()) {
    if (asked.GetXmlTag() == "KEYWORDS") AddKeywords(client, list_, member, plan, asked);
    if (asked.GetXmlTag() == "DIAGNOSTICS") AddDiagnostics(client, member, plan);
  }
  return true;
}

void CExportKwXML::AddDiagnostics(FM_XMLNode& clientNode, const CFamMemAllData& member,
                                  int plan) const {
  // Made before the records are read, so a member without diagnostics still gets an empty
  // DIAGNOSTICS element.
  FM_XMLNode& diagnostics = clientNode.MakeChildEnd("DIAGNOSTICS");
  for (const KwRecord& record : KwRecordBody(YearRecBody(member.GetRec(kRecYear, plan)))) {
    if (record.kwNo != kCtlDiagnostic) continue;
    const StoredDiagnostic stored = SplitDiagnosticText(record.text);
    FM_XMLNode& node = diagnostics.MakeChildEnd("DIAGNOSTIC", messageText_(stored.message));
    // A diagnostic tied to a keyword goes to list A and names that keyword below; one without goes
    // to list B and has no keyword attribute.
    node.SetAttrib("list", stored.keyword ? "A" : "B").SetAttrib("message", stored.message);
    if (stored.keyword) node.SetAttrib("keyword", *stored.keyword);
  }
}

}  // namespace kvw1z
