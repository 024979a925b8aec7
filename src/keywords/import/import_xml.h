// One update: the request goes into the value store, the checks run, and the client is saved.
#pragma once

#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

class AttachmentFiles;
class CFamFile;

// After any result but KVW1Z_S_OK, the client's values and attachments are what they were.
class CImportXML2KW {
 public:
  CImportXML2KW(std::string_view familyPath, int clientId, int plan)
      : familyPath_(familyPath), clientId_(clientId), plan_(plan) {}

  SdkResult ImportRequestFile(std::string_view requestPath);
  SdkResult ImportRequestBuffer(std::string_view requestText);

  // An ERRMSG for each thing that went wrong, also after KVW1Z_S_OK.
  const FM_XMLNode& Response() const { return response_; }

 private:
  SdkResult ImportFamily(const FM_XMLNode& request);
  SdkResult ImportClient(CFamFile& family, const FM_XMLNode& client);
  SdkResult CheckClientElement(const FM_XMLNode& client);
  SdkResult EnsureMember(CFamFile& family);
  SdkResult UpdateMember(CFamFile& family, const FM_XMLNode& client);
  void ApplyRequest(const FM_XMLNode& client, AttachmentFiles& files);
  SdkResult Fail(SdkResult result, std::string_view message);

  std::string familyPath_;
  int clientId_;
  int plan_;
  FM_XMLNode response_{"IMPORT_RESPONSE"};
};

}  // namespace kvw1z
