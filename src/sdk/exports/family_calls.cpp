// The calls that exchange family files with other data folders.
#include "kvw1z/kvw1z.h"
#include "platform/os/numbers.h"
#include "sdk/exports/frame.h"
#include "sdk/family/family_export.h"
#include "sdk/family/family_import.h"
#include "sdk/family/import_in_place.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

// The response goes out after a failure too, and a failure to deliver it is what counts.
template <typename Work>
SdkResult RunExchange(std::string_view rootTag, char* response, unsigned size, Work work) {
  return RunExclusive([&] {
    if (response != nullptr && size > 0) response[0] = '\0';
    FM_XMLNode root(rootTag);
    AddResponseHeader(root);
    const SdkResult result = work(root);
    const SdkResult responded = WriteResponseToBuffer(root, response, size);
    return responded != KVW1Z_S_OK ? responded : result;
  });
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

SdkResult KVW1Z_ExportFamilyFile(const char* families, const char* folder, const char* prefix,
                                 const char* years, const char* mode, char* response,
                                 unsigned size) {
  const FamExportRequest request{TextOrEmpty(families), TextOrEmpty(folder), TextOrEmpty(prefix),
                                 TextOrEmpty(years), TextOrEmpty(mode)};
  return RunExchange("KVPRO_EXPORT_FILE_RESPONSE", response, size,
                     [&](FM_XMLNode& root) { return ExportFamilyFiles(request, root); });
}

SdkResult KVW1Z_ImportFamilyFile(const char* families, const char* folder, const char* prefix,
                                 const char* years, const char* mode, bool allowRenumbering,
                                 const char* accountCode, char* response, unsigned size) {
  return RunExchange("KVPRO_IMPORT_FILE_RESPONSE", response, size, [&](FM_XMLNode& root) {
    return ImportFamilyFiles(
        {TextOrEmpty(families), TextOrEmpty(folder), TextOrEmpty(prefix), TextOrEmpty(years),
         TextOrEmpty(mode), allowRenumbering, StoredText(accountCode)},
        root);
  });
}

SdkResult KVW1Z_ImportFamilyFile2(const char* family, const char* folder, const char* prefix,
                                  const char* year, const char* /*mode*/, bool /*allowRenumbering*/,
                                  char* /*response*/, unsigned /*size*/) {
  return RunExclusive([&] {
    return ImportInPlace(TextOrEmpty(folder), TextOrEmpty(prefix), TextOrEmpty(family),
                         ToInt(TextOrEmpty(year)));
  });
}
