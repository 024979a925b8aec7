// Handing out client numbers: a new client's, and that of a client whom an import enters.
#include <algorithm>
#include <cstdint>

#include "platform/kvwflat/kv_db.h"
#include "platform/os/clock.h"

namespace kvw1z {
namespace {

constexpr char kHighest[] = "SELECT * FROM clients ORDER BY client DESC LIMIT 1";

// Equal time values suggest one person, so clients created within one second get different ones.
int TimeValueAfter(int previous) {
  return static_cast<int>(std::max(EpochSeconds(), int64_t{previous} + 1));
}

}  // namespace

// An empty row when there is no client.
FlatResult<KvDbRec_t> CKvDb::HighestClient() {
  FlatResult<KvDbRec_t> highest = SelectOne(kHighest, {});
  if (highest.Error() == FlatError::kNotFound) return KvDbRec_t();
  return highest;
}

FlatResult<bool> CKvDb::IsNumberInUse(int clientNum) {
  const FlatResult<KvDbRec_t> row = GetKvDbRec(clientNum);
  if (row.Error() == FlatError::kDatabase) return row.Error();
  return row.has_value() || dir_.IsClientInAnyYear(clientNum);
}

FlatError CKvDb::CheckRoomInFamily(const KvDbRec_t& client) {
  if (client.fileId == 0) return FlatError::kNone;
  const auto family = GetFamilyRows(client.fileId);
  if (!family) return family.Error();
  if (family->empty() && !dir_.FamFileExistsInAnyYear(client.fileId)) return FlatError::kNotFound;
  const bool hasSpouse = std::ranges::count(*family, ROLE_SPS, &KvDbRec_t::role) > 0;
  return client.role == ROLE_SPS && hasSpouse ? FlatError::kConflict : FlatError::kNone;
}

// Numbers rise; the gaps are filled only once the top is reached, as an import may bring about. A
// family file that the database does not know keeps its number.
FlatResult<int> CKvDb::GetNewClientNum(int highestInUse) {
  for (int last = std::max(highestInUse, kClientNumMin - 1); last < kClientNumMax; ++last)
    if (!dir_.FamFileExistsInAnyYear(last + 1)) return last + 1;
  for (; firstGap_ <= kClientNumMax; ++firstGap_) {
    const FlatResult<bool> inUse = IsNumberInUse(firstGap_);
    if (!inUse) return inUse.Error();
    if (!*inUse) return firstGap_;
  }
  return FlatError::kFull;
}

FlatResult<int> CKvDb::AddClient(KvDbRec_t client) {
  SqlTransaction transaction(sql_);
  if (!transaction) return FlatError::kDatabase;
  if (const FlatError error = CheckRoomInFamily(client); error != FlatError::kNone) return error;

  const FlatResult<KvDbRec_t> previous = HighestClient();
  if (!previous) return previous.Error();
  const FlatResult<int> number = GetNewClientNum(previous->clientNum);
  if (!number) return number;

  client.clientNum = *number;
  if (client.fileId == 0) client.fileId = *number;
  if (client.timeValue == 0) client.timeValue = TimeValueAfter(previous->timeValue);
  if (!Store(client) || !transaction.Commit()) return FlatError::kDatabase;
  return number;
}

FlatResult<int> CKvDb::EnterClient(KvDbRec_t client) {
  const FlatResult<bool> inUse = IsNumberInUse(client.clientNum);
  const FlatResult<KvDbRec_t> highest = HighestClient();
  if (!inUse || !highest) return FlatError::kDatabase;
  const FlatResult<int> number = *inUse ? GetNewClientNum(highest->clientNum) : client.clientNum;
  if (!number) return number;
  client.clientNum = *number;
  return Store(client) ? number : FlatError::kDatabase;
}

}  // namespace kvw1z
