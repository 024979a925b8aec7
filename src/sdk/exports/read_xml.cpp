// The exported functions that read a family or a client as XML.
#include "platform/kvwkw/export_kw_xml.h"
#include "platform/kvwkw/kw_list.h"
#include "platform/os/ascii.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "sdk/exports/frame.h"
#include "sdk/exports/open_family.h"
#include "sdk/session/messages.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

constexpr std::string_view kFamilyResponse = "KVPRO_EXPORT_FAMILY_RESPONSE";
constexpr std::string_view kClientResponse = "KVPRO_EXPORT_RESPONSE";

constexpr std::string_view kFamilyStructureRequest = R"(
<REQUEST>
  <CLIENTTEMPLATE echo="false">
    <KEYWORDS type="kwtag">
      <KW id="102" tag="LASTNAME"/>
      <KW id="103" tag="FIRSTNAME"/>
      <KW id="107" tag="SIN"/>
      <KW id="108" tag="BIRTHDATE"/>
      <KW id="705" tag="RELATION"/>
      <KW id="701" tag="STATUS"/>
      <KW id="12833" tag="CLIENT-CODE"/>
    </KEYWORDS>
  </CLIENTTEMPLATE>
</REQUEST>)";

// Writes the header, and leaves the rest to `exportBody(exporter, clientTemplate)`.
template <typename ExportBody>
SdkResult AnswerRequest(std::string_view requestXml, FM_XMLNode& root, ExportBody exportBody) {
  FM_XMLNode request;
  if (request.Load(requestXml).has_value()) return KVW1Z_E_REQUEST_PARSE;
  const FM_XMLNode* clientTemplate = request.FindChild("CLIENTTEMPLATE");
  if (clientTemplate == nullptr) return KVW1Z_E_REQUEST_NODE;

  const CExportKwXML exporter(g_KwList, GetMessageText);
  exporter.ExportHeader(root, request);
  return exportBody(exporter, *clientTemplate) ? KVW1Z_S_OK : KVW1Z_E_EXPORT;
}

SdkResult GetFamilyStructureXml(const char* familyPath, FM_XMLNode& root) {
  if (!IsSessionOpen()) return KVW1Z_E_NOT_INITIALIZED;
  if (g_ReturnType != RT_T1) return KVW1Z_E_T1_ONLY;
  if (familyPath == nullptr) return KVW1Z_E_BAD_PARAM;
  const std::string_view afterLetter = Slice(SplitPath(familyPath).extension, 2);
  const auto family = OpenFamilyToRead(familyPath, afterLetter);
  if (!family) return KVW1Z_E_FAMILY_NOT_FOUND;

  return AnswerRequest(kFamilyStructureRequest, root, [&](auto& exporter, auto& clientTemplate) {
    return exporter.ExportFamily(root, *family, clientTemplate);
  });
}

SdkResult GetClientInfoXml(const char* clientText, const char* familyPath, const char* requestXml,
                           FM_XMLNode& root) {
  return WithClientToRead(familyPath, clientText, [&](auto& family, auto& member, int plan) {
    if (requestXml == nullptr) return KVW1Z_E_BAD_PARAM;
    return AnswerRequest(requestXml, root, [&](auto& exporter, auto& clientTemplate) {
      return exporter.ExportClient(root, family, member, plan, clientTemplate);
    });
  });
}

SdkResult GetClientInfoXmlOfFile(const char* clientText, const char* familyPath,
                                 std::string_view requestPath, FM_XMLNode& root) {
  const FileContent request = ReadFile(requestPath);
  if (!request && request.status != FileStatus::kFailed) return KVW1Z_E_REQUEST_FILE_OPEN;
  if (request.bytes.empty()) return KVW1Z_E_REQUEST_FILE_LENGTH;
  return GetClientInfoXml(clientText, familyPath, request.bytes.c_str(), root);
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

SdkResult KVW1Z_GetFamilyStructure(const char* familyPath, const char* responsePath) {
  return RunCall([&] {
    FM_XMLNode root(kFamilyResponse);
    const SdkResult result = GetFamilyStructureXml(familyPath, root);
    if (result != KVW1Z_S_OK) return result;
    return WriteResponseToFile(root, std::string(TextOrEmpty(responsePath)));
  });
}

SdkResult KVW1Z_GetFamilyStructureBuffer(const char* familyPath, char* response, unsigned size) {
  return RunCall([&] {
    FM_XMLNode root(kFamilyResponse);
    const SdkResult result = GetFamilyStructureXml(familyPath, root);
    return result == KVW1Z_S_OK ? WriteResponseToBuffer(root, response, size) : result;
  });
}

SdkResult KVW1Z_GetClientInfoWithRequestFile(const char* familyPath, const char* clientText,
                                             const char* requestPath, const char* responsePath) {
  return RunCall([&] {
    FM_XMLNode root(kClientResponse);
    const SdkResult result =
        GetClientInfoXmlOfFile(clientText, familyPath, TextOrEmpty(requestPath), root);
    if (result != KVW1Z_S_OK) return result;
    return WriteResponseToFile(root, std::string(TextOrEmpty(responsePath)));
  });
}

SdkResult KVW1Z_GetClientInfoWithRequestBuffer(const char* familyPath, const char* clientText,
                                               const char* requestXml, char* response,
                                               unsigned size) {
  return RunCall([&] {
    FM_XMLNode root(kClientResponse);
    const SdkResult result = GetClientInfoXml(clientText, familyPath, requestXml, root);
    return result == KVW1Z_S_OK ? WriteResponseToBuffer(root, response, size) : result;
  });
}
