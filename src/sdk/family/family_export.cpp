/*
 * Copies the year files of listed or of all families from the data folder to the host's folder,
 * and records each attempt in the response. ExportFamilyFiles checks the arguments and packs them
 * into a job, which one of two loops runs family by family and year by year. The outcome of each
 * year rises to its family, and one family that counts as exported makes the whole call succeed.
 */
#include "sdk/family/family_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kvwflat/kv_db.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "sdk/family/exchange.h"
#include "sdk/session/responses.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// The values are the places of the mode names in the call of ReadMode, so the two lists must
// change together.
enum FamExportMode : int {
  EXPORT_MODE_ADD_ONLY = 1,
  EXPORT_MODE_ADD_OR_OVERWRITE = 2,
  EXPORT_MODE_OVERWRITE_ONLY = 3,
};

// The folder and the prefix are borrowed from ExportFamilyFiles, whose locals and request outlast
// the job.
struct ExportJob {
  std::string_view folder;
  std::string_view prefix;
  std::vector<int> years;
  FamExportMode mode;
};

// From the least that can become of a year file to the most. A family fares as its best year.
enum class Outcome { kNoFile, kRefused, kFailed, kCopied };

// Why the destination is not to be written; null when it is.
const char* Refusal(const std::string& destination, FamExportMode mode) {
  // A missing destination hinders only overwriteOnly; the other two modes create it.
  if (!FileExists(destination))
    return mode == EXPORT_MODE_OVERWRITE_ONLY
               ? "overwriteOnly and copy of year file does not exists"
               : nullptr;
  if (mode == EXPORT_MODE_ADD_ONLY) return "AddOnly and copy of year file exists";
  return IsReadOnly(destination) ? "Cannot overwrite file. Is file read only?" : nullptr;
}

// Copied over itself, a family file would lose what another process saves meanwhile.
bool IsSameFile(const std::string& source, const std::string& destination) {
  const auto real = RealPath(destination);
  // Two empty optionals compare equal, so without the first test two paths that cannot be resolved
  // would pass for one file.
  return real && real == RealPath(source);
}

Outcome CopyYearFile(const std::string& source, const std::string& destination, FamExportMode mode,
                     FM_XMLNode& node) {
  // The source is looked at before the destination, so that a year without a file counts as
  // kNoFile and not as refused.
  if (!FileExists(source)) {
    ReportFailure(node, "Year file to export does not exists");
    return Outcome::kNoFile;
  }
  if (const char* refusal = Refusal(destination, mode)) {
    ReportFailure(node, refusal);
    return Outcome::kRefused;
  }
  if (IsSameFile(source, destination) || !CopyFile(source, destination)) {
    ReportFailure(node, "Could not copy file");
    return Outcome::kFailed;
  }
  SetResult(node, true);
  return Outcome::kCopied;
}

Outcome ExportYear(const ExportJob& job, std::string_view id, int year, FM_XMLNode& family) {
  // Built from the session's settings, so listed families can be exported without the shared file
  // directory.
  const CKVFileDir dir(g_DataFolder, g_ReturnType, g_TaxYear);
  const std::string source = YearFilePath(dir.YearFolder(year), "", id, year);
  const std::string destination = YearFilePath(job.folder, job.prefix, id, year);
  // The node is made before the copy is tried, so the response has an entry for the year whatever
  // becomes of it.
  FM_XMLNode& node = family.MakeChildEnd("YEARFILE");
  node.SetAttrib("taxYear", year).SetAttrib("filename", HostText(destination));
  return CopyYearFile(source, destination, job.mode, node);
}

// Whether the family counts as exported, which it also does when its files were merely refused.
bool ExportOneFamily(const ExportJob& job, std::string_view id, FM_XMLNode& families) {
  FM_XMLNode& family = families.MakeChildEnd("EXPORT_FAMILY").SetAttrib("file", id);
  Outcome best = Outcome::kNoFile;
  // The order of the enumerators does the work: kNoFile, kCopied and kFailed make kCopied, while
  // kRefused and kFailed make kFailed.
  for (const int year : job.years) best = std::max(best, ExportYear(job, id, year, family));
  if (best == Outcome::kNoFile) ReportXmlError(family, "No year file exists in any year specified");
  SetResult(family, best == Outcome::kCopied);
  // A family whose files were all refused is marked "failure" and still counts, so the call can
  // return KVW1Z_S_OK with nothing copied.
  return best == Outcome::kCopied || best == Outcome::kRefused;
}

SdkResult Fail(SdkResult result, std::string_view message, FM_XMLNode& node) {
  ReportXmlError(node, message);
  return result;
}

SdkResult Conclude(bool anyExported, FM_XMLNode& families) {
  return anyExported ? KVW1Z_S_OK
                     : Fail(KVW1Z_E_NOTHING_EXPORTED, "No families exported", families);
}

SdkResult ExportListedFamilies(const ExportJob& job, std::string_view ids, FM_XMLNode& families) {
  // The whole list is checked before the first copy, so one bad character exports nothing. A list
  // of separators alone passes and ends as "No families exported".
  if (ids.find_first_not_of("0123456789 ,") != std::string_view::npos)
    return Fail(KVW1Z_E_BAD_PARAM, "The fileIds can only have digits and separators", families);
  bool anyExported = false;
  // Unlike ||, the |= below evaluates its right side each time, so families after the first
  // success are exported too.
  for (const std::string_view id : SplitFamilyIds(ids))
    anyExported |= ExportOneFamily(job, id, families);
  return Conclude(anyExported, families);
}

SdkResult ExportAllFamilies(const ExportJob& job, FM_XMLNode& root, FM_XMLNode& families) {
  if (!g_pCKvDb) return KVW1Z_E_NO_DATABASE;
  FlatResult<KvDbRec_t> client = g_pCKvDb->StepFirst();
  // kNotFound on the first step means that there are no clients; any other error is a failure of
  // the database.
  if (client.Error() == FlatError::kNotFound)
    return Fail(KVW1Z_E_DATABASE_EMPTY, "Database is empty", families);
  if (!client) return Fail(KVW1Z_E_DATABASE, DatabaseMessage(client.Error()), families);

  bool anyExported = false;
  // The walk goes from client to client, and taking only heads keeps a family from being exported
  // once per member.
  for (; client; client = g_pCKvDb->StepNext(client->clientNum))
    if (client->role == ROLE_HH)
      anyExported |= ExportOneFamily(job, std::to_string(client->fileId), families);
  // kNotFound is the normal end of the walk. Another error is reported to the root, but the result
  // still follows from the families exported before it.
  if (client.Error() != FlatError::kNotFound) ReportXmlError(root, DatabaseMessage(client.Error()));
  return Conclude(anyExported, families);
}

}  // namespace

SdkResult ExportFamilyFiles(const FamExportRequest& request, FM_XMLNode& root) {
  const auto mode = ReadMode(request.mode, {"addOnly", "addOrOverwrite", "overwriteOnly"}, root);
  if (!mode) return KVW1Z_E_BAD_PARAM;
  const auto years = ReadYears(request.years, "Bad param: years must be decreasing order", root);
  // A bad list of years ends the test before the prefix is looked at, so the host hears of one bad
  // argument at a time.
  if (!years || !CheckPrefix(request.folder, request.prefix, root)) return KVW1Z_E_BAD_PARAM;
  const std::string folder = JoinPath(request.folder, "");
  if (!IsFolder(folder + "."))
    return Fail(KVW1Z_E_NO_FOLDER, "No exist source folder " + HostText(folder), root);

  const ExportJob job{folder, request.prefix, *years, static_cast<FamExportMode>(*mode)};
  // Made only after the arguments and the folder have passed, so a response to a refused call has
  // no EXPORT_FAMILIES.
  FM_XMLNode& families = root.MakeChildEnd("EXPORT_FAMILIES");
  // A leading asterisk is enough to ask for all families; what follows it is not read.
  return request.families.starts_with('*') ? ExportAllFamilies(job, root, families)
                                           : ExportListedFamilies(job, request.families, families);
}

}  // namespace kvw1z
