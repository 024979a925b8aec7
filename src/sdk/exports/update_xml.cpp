// The two calls that update a client from an XML request.
#include "keywords/import/import_xml.h"
#include "kvw1z/kvw1z.h"
#include "sdk/exports/frame.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

// The response goes out after a failed update too, and a failure to deliver it is what counts.
template <typename Import, typename Respond>
SdkResult UpdateClient(const char* familyPath, const char* clientText, const char* request,
                       Import import, Respond respond) {
  return RunExclusive([&] {
    if (!IsSessionOpen()) return KVW1Z_E_NOT_INITIALIZED;
    const std::optional<ClientAndPlan> who = ParseClientIdAndPlan(clientText, kLastPlanToUpdate);
    if (!who || familyPath == nullptr || request == nullptr) return KVW1Z_E_BAD_PARAM;
    CImportXML2KW update(familyPath, who->client, who->plan);
    const SdkResult imported = (update.*import)(request);
    const SdkResult responded = respond(update.Response());
    return responded != KVW1Z_S_OK ? responded : imported;
  });
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

SdkResult KVW1Z_UpdateClientInfoUsingRequestFilePath(const char* familyPath, const char* clientText,
                                                     const char* requestPath,
                                                     const char* responsePath) {
  return UpdateClient(familyPath, clientText, requestPath, &CImportXML2KW::ImportRequestFile,
                      [=](const FM_XMLNode& root) {
                        return responsePath ? WriteResponseToFile(root, responsePath) : KVW1Z_S_OK;
                      });
}

SdkResult KVW1Z_UpdateClientInfoUsingRequestBuffer(const char* familyPath, const char* clientText,
                                                   const char* requestXml, char* response,
                                                   unsigned size) {
  return UpdateClient(
      familyPath, clientText, requestXml, &CImportXML2KW::ImportRequestBuffer,
      [=](const FM_XMLNode& root) { return WriteResponseToBuffer(root, response, size); });
}
