/*
 * Imports each family in turn: its year files are read into memory, its members are entered in the
 * database, and then its years are stored one by one. ImportFamilyFiles turns the arguments into
 * one ImportJob, which the steps below share, and each family reports under its own node, so one
 * that fails does not stop the next. An ImportFault steers the flow: no value means success, a
 * text is a failure to report, and an empty text is a failure whose reasons already stand on the
 * years.
 */
#include "sdk/family/family_import.h"

#include <string>
#include <vector>

#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "sdk/family/exchange.h"
#include "sdk/family/fam_file_scan.h"
#include "sdk/family/fam_import.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

// The scan stays default-built unless the families are asked for as "*"; listed ids are looked up
// without a search of the folder.
struct ImportJob {
  std::string base;  // the folder and the name prefix
  std::vector<int> years;
  FamImportOptions options;
  FamFileScan scan;
};

// An id that names a folder is no family's.
ImportFault ReadYearFiles(const ImportJob& job, std::string_view id, FamImport& import) {
  // A year without a file is passed over, but the first file that AddYearFile faults ends the
  // family. With years 2003 and 2002 and a file for 2002 alone, that one is imported.
  for (const int year : job.years) {
    const std::string path = job.scan.AsSpelled(YearFilePath("", job.base, id, year));
    if (HasFolder(id) || !FileExists(path)) continue;
    if (ImportFault fault = import.AddYearFile(path, year)) return fault;
  }
  if (import.YearFiles().empty()) return "File to import not found for any year";
  return std::nullopt;
}

// One year that is stored is enough, as long as the database does not fail.
ImportFault CommitYears(FamImport& import, FM_XMLNode& node) {
  for (const FamYearFile& yearFile : import.YearFiles()) {
    FM_XMLNode& year = node.MakeChildEnd("YEARFILE");
    year.SetAttrib("taxyear", yearFile.taxYear).SetAttrib("filename", HostText(yearFile.path));
    ImportFault fault = import.CommitYear(yearFile);
    SetResult(year, !fault);
    if (fault) ReportXmlError(year, *fault);
    // Years still to come are not tried once the database fails, and get no YEARFILE node.
    if (import.DatabaseFailed()) return fault;
  }
  return import.AnyYearStored() ? ImportFault() : "";
}

void ReportMembers(const FamImport& import, FM_XMLNode& node) {
  FM_XMLNode& family = node.MakeChildEnd("FAMILY").SetAttrib("file", import.FileId());
  // Members() and Identities() are read by the same index, so both must keep the same order.
  for (size_t i = 0; i < import.Members().size(); ++i) {
    const KvDbRec_t& member = import.Members()[i];
    family.MakeChildEnd("CLIENT")
        .SetAttrib("id", import.Identities()[i].clientNum)
        .SetAttrib("file", import.FileId())
        .SetAttrib("type", MemberRoleName(member.role))
        .SetAttrib("id_in", member.clientNum)
        .MakeChildEnd("Sin", std::to_string(member.sin));
  }
}

ImportFault RunImport(const ImportJob& job, std::string_view id, FM_XMLNode& node) {
  FamImport import(job.options);
  if (ImportFault fault = ReadYearFiles(job, id, import)) return fault;
  if (!g_pCKvDb) return "No Btrieve";
  // Taken after the files are read, so a family without files never waits here. `turn` lives until
  // the function returns.
  const auto turn = CFamFile::LockImports();
  if (!turn) return DatabaseMessage(FlatError::kIo);
  if (ImportFault fault = import.EnterInDatabase()) return fault;
  // The fault is held back, because the rows are settled and the members reported even when
  // storing fails.
  ImportFault fault = CommitYears(import, node);
  import.SettleRows();
  ReportMembers(import, node);
  return fault;
}

bool ImportOneFamily(const ImportJob& job, std::string_view id, FM_XMLNode& families) {
  FM_XMLNode& node = families.MakeChildEnd("IMPORT_FAMILY").SetAttrib("file_in", HostText(id));
  const ImportFault fault = RunImport(job, id, node);
  if (fault && !fault->empty()) ReportXmlError(node, *fault);
  SetResult(node, !fault);
  return !fault;
}

// Whether any family was imported.
bool ImportFamilies(ImportJob job, std::string_view ids, FM_XMLNode& families) {
  bool anyImported = false;
  if (ids == "*") {
    job.scan = FamFileScan(job.base, job.years);
    // `|=` runs the import for each id, where `||` would stop at the first success.
    for (const int id : job.scan.Families())
      anyImported |= ImportOneFamily(job, std::to_string(id), families);
  } else {
    for (const std::string_view id : SplitFamilyIds(ids))
      anyImported |= ImportOneFamily(job, id, families);
  }
  return anyImported;
}

}  // namespace

SdkResult ImportFamilyFiles(const FamImportRequest& request, FM_XMLNode& root) {
  // The result is cast to FamImportMode below, so these names must stand in the order of its
  // enumerators.
  const auto mode =
      ReadMode(request.mode, {"add", "addNoDup", "overwriteOrAdd", "overwriteMustExist"}, root);
  if (!mode) return KVW1Z_E_BAD_PARAM;
  const auto years = ReadYears(request.years, "Bad param: years must be in decreasing order", root);
  if (!years || !CheckPrefix(request.folder, request.prefix, root)) return KVW1Z_E_BAD_PARAM;

  const FamImportOptions options{static_cast<FamImportMode>(*mode), request.allowRenum,
                                 request.accountCode.substr(0, field::UserCode.width)};
  const ImportJob job{JoinPath(request.folder, request.prefix), *years, options};
  FM_XMLNode& families = root.MakeChildEnd("IMPORT_FAMILIES");
  if (ImportFamilies(job, request.families, families)) return KVW1Z_S_OK;
  ReportXmlError(families, "No families imported");
  return KVW1Z_E_NOTHING_IMPORTED;
}

}  // namespace kvw1z
