#include "sdk/family/import_in_place.h"

#include "platform/kvwflat/kv_db.h"
#include "platform/os/files.h"
#include "sdk/family/fam_year_file.h"

namespace kvw1z {
namespace {

// The family bears the new number of the member who began it, or else that of its first member.
int NewFileId(const CFamFile& family, const ClientNumbers& numbers) {
  const auto own = numbers.find(family.GetFileId());
  return own != numbers.end() ? own->second : numbers.at(family.Members().front()->GetClientNum());
}

bool EnterMembers(CFamFile& family) {
  ClientNumbers numbers;
  for (KvDbRec_t& row : family.DatabaseRows()) {
    row.fileId = 0;
    const FlatResult<int> number = g_pCKvDb->EnterClient(row);
    if (!number) return false;
    numbers[row.clientNum] = *number;
  }
  family.Renumber(NewFileId(family, numbers), numbers);
  return g_pCKvDb->FoundFamily(family.GetFileId());
}

}  // namespace

// The file is written before the rows are committed, so that one that cannot be leaves no clients.
SdkResult ImportInPlace(const std::string& path, int taxYear) {
  if (!g_pCKvDb) return KVW1Z_E_NO_DATABASE;
  FlatResult<CFamFile> family = ReadExchangeFile(path, taxYear);
  if (!family) return KVW1Z_E_FAMILY_NOT_FOUND;
  if (family->GetMemberCount() == 0) return KVW1Z_S_OK;
  SqlTransaction transaction = g_pCKvDb->BeginTransaction();
  const bool committed = transaction && EnterMembers(*family) &&
                         ReplaceFile(path, family->Bytes()) && transaction.Commit();
  return committed ? KVW1Z_S_OK : KVW1Z_E_FAMILY_DATA;
}

}  // namespace kvw1z
