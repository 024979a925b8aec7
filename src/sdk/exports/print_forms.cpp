// The call that hands a client's stored forms to the PDF library.
#include <string>
#include <vector>

#include "kvw1z/kvw1z.h"
#include "platform/os/ascii.h"
#include "platform/os/paths.h"
#include "platform/quillixpdf/quillix_pdf.h"
#include "sdk/exports/frame.h"
#include "sdk/exports/open_family.h"

namespace kvw1z {
namespace {

constexpr size_t kCalculationRecCapacity = 8000;

// Empty when a record of the chain is missing or too long.
std::vector<std::string_view> PrintChain(const CFamMemAllData& member, int plan) {
  std::vector<std::string_view> chain;
  for (int type = kRecFirstPrint; type <= kRecLastPrint; ++type) {
    const std::string_view record = member.GetRec(type, plan);
    if (record.empty() || record.size() > kPrintRecCapacity) return {};
    chain.push_back(record);
    if (CharAt(record, kPrintContinuationMark) == '\0') break;
  }
  return chain;
}

std::string CalculationRec(const CFamMemAllData& member, int plan) {
  const std::string_view record = member.GetRec(kRecCalculation, plan);
  return record.empty() ? std::string(kCalculationRecCapacity, '\0')
                        : std::string(record.substr(0, kCalculationRecCapacity));
}

PrintLanguage SessionLanguage() {
  return g_Language == LanguageCode::kEnglish ? PrintLanguage::kEnglish : PrintLanguage::kFrench;
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

SdkResult KVW1Z_PrintClientForms(const char* familyPath, const char* clientText, const char* folder,
                                 const char* fileName, const char* title, bool overwrite) {
  const auto print = [&](const CFamFile&, const CFamMemAllData& member, int plan) {
    const std::vector<std::string_view> chain = PrintChain(member, plan);
    if (chain.empty()) return KVW1Z_E_FAMILY_DATA;
    const int status =
        WritePDF_KVProZNW({.fileName = TextOrEmpty(fileName),
                           .folder = TextOrEmpty(folder),
                           .overwrite = overwrite,
                           .printRecs = chain,
                           .calculationRec = CalculationRec(member, plan),
                           .notesRec = member.GetMemRecParaMgr(kRecPlanNotes, plan).Encode(),
                           .taxYear = g_TaxYear,
                           .returnType = g_ReturnType,
                           .language = SessionLanguage(),
                           .title = TextOrEmpty(title),
                           .programFolder = HostProgramFolder()});
    return status == 0 ? KVW1Z_S_OK : KVW1Z_E_PRINT;
  };
  return RunCall([&] { return WithClientToRead(familyPath, clientText, print); });
}
