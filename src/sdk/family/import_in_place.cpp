#include "sdk/family/import_in_place.h"

#include "platform/kvwflat/kv_db.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "sdk/family/exchange.h"
#include "sdk/family/fam_year_file.h"

namespace kvw1z {
namespace {

// The family takes the new number of its head, or else of its first member.
bool EnterMembers(CFamFile& family) {
  ClientNumbers numbers;
  for (KvDbRec_t& row : family.DatabaseRows()) {
    row.fileId = 0;
    const FlatResult<int> number = g_pCKvDb->EnterClient(row);
    if (!number) return false;
    numbers[row.clientNum] = *number;
  }
  family.Renumber(numbers.at(family.Members().front()->GetClientNum()), numbers);
  return g_pCKvDb->FoundFamily(family.GetFileId());
}

}  // namespace

// The file is written before the rows are committed, so that one that cannot be leaves no clients.
SdkResult ImportInPlace(std::string_view folder, std::string_view prefix, std::string_view familyId,
                        int taxYear) {
  if (!g_pCKvDb) return KVW1Z_E_NO_DATABASE;
  if (!StaysInFolder(folder, prefix) || HasFolder(familyId)) return KVW1Z_E_BAD_PARAM;
  const std::string path = YearFilePath(folder, prefix, familyId, taxYear);
  FlatResult<CFamFile> family = ReadExchangeFile(path, taxYear);
  if (!family) return KVW1Z_E_FAMILY_NOT_FOUND;
  if (family->GetMemberCount() == 0) return KVW1Z_S_OK;
  SqlTransaction transaction = g_pCKvDb->BeginTransaction();
  const bool committed = transaction && EnterMembers(*family) &&
                         ReplaceFile(path, family->Bytes()) && transaction.Commit();
  return committed ? KVW1Z_S_OK : KVW1Z_E_FAMILY_DATA;
}

}  // namespace kvw1z
