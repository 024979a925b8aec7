// Finding and creating clients. These calls load no keyword data, and so need no open session.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kvw1z/kvw1z.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/kvwflat/kv_db.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"
#include "sdk/exports/frame.h"
#include "sdk/session/session.h"
#include "sdk/text/identifiers.h"

namespace kvw1z {
namespace {

constexpr int kMaxMatches = 1000;
constexpr size_t kMaxNameLength = 60;
constexpr int kLastFolderYear = 9999;

// A text that does not fit gives false, and leaves the empty text.
bool CopyOut(std::string_view text, char* out, size_t size) {
  const bool fits = text.size() < size;
  if (size > 0) out[fits ? text.copy(out, text.size()) : 0] = '\0';
  return fits;
}

SdkResult WriteClientList(const std::vector<int>& clients, char* out, unsigned size) {
  std::string list;
  for (const int client : clients) {
    const std::string number = std::to_string(client);
    if (list.size() + number.size() + 2 >= size) {
      CopyOut(list, out, size);
      return KVW1Z_E_BUFFER_TOO_SMALL;
    }
    list.append(list.empty() ? "" : ",").append(number);
  }
  CopyOut(list, out, size);
  return KVW1Z_S_OK;
}

SdkResult FindClients(const char* sinText, const char* clientCode, char* out, unsigned size) {
  if (sinText == nullptr || out == nullptr || size == 0) return KVW1Z_E_BAD_PARAM;
  out[0] = '\0';
  const int sin = SinTextToNumber(sinText);
  if (sin <= 0) return KVW1Z_E_BAD_SIN;
  if (!g_pCKvDb) return KVW1Z_E_NO_DATABASE;
  const auto clients =
      g_pCKvDb->FindClientIDsMatchingSinAndClientcode(sin, StoredText(clientCode), kMaxMatches + 1);
  if (!clients) return KVW1Z_E_DATABASE;
  if (clients->size() > kMaxMatches) return KVW1Z_E_BUFFER_TOO_SMALL;
  return WriteClientList(*clients, out, size);
}

// The session's tax year when the family has a file in it, else its newest year.
std::optional<int> YearOfFamily(const CKVFileDir& dir, int fileId) {
  if (dir.FamFileExists(fileId, g_TaxYear)) return g_TaxYear;
  const YearRange range = dir.GetYearRange();
  for (int year = std::min(range.last, kLastFolderYear); year >= range.first; --year)
    if (dir.FamFileExists(fileId, year)) return year;
  return std::nullopt;
}

SdkResult GetFamilyFilename(const char* clientText, char* path, unsigned size) {
  if (clientText == nullptr || path == nullptr) return KVW1Z_E_BAD_PARAM;
  const int clientNum = ToInt(clientText);
  if (!CopyOut("", path, size) || !g_pCKvDb) return KVW1Z_E_FILE_PATH;
  const auto client = g_pCKvDb->GetKvDbRec(clientNum);
  if (client.Error() == FlatError::kNotFound) return KVW1Z_E_NO_FAMILY_FOR_CLIENT;
  if (!client) return KVW1Z_E_FILE_PATH;

  const std::optional<int> year = YearOfFamily(*g_pCKVFileDir, client->fileId);
  const std::string found = g_pCKVFileDir->FamilyPath(client->fileId, year.value_or(g_TaxYear));
  if (found.size() >= size) return KVW1Z_E_FILE_PATH;
  if (!year) return KVW1Z_E_NO_FAMILY_FOR_CLIENT;
  CopyOut(found, path, size);
  return KVW1Z_S_OK;
}

std::string NameText(const char* name) {
  return std::string(Trim(Slice(StoredText(name), 0, kMaxNameLength)));
}

FlatResult<int> AddClient(int fileId, MemberRole role, char* clientNumber, const char* lastName,
                          const char* firstName) {
  const FlatResult<int> number = g_pCKvDb->AddClient({.fileId = fileId,
                                                      .role = role,
                                                      .userCode = g_UserCode,
                                                      .lastName = NameText(lastName),
                                                      .firstName = NameText(firstName)});
  if (number) CopyOut(std::to_string(*number), clientNumber, KVW1Z_CLIENT_NUMBER_SIZE);
  return number;
}

SdkResult CreateFamily(char* path, char* clientNumber, const char* lastName,
                       const char* firstName) {
  if (!g_pCKvDb) return KVW1Z_E_NO_DATABASE;
  if (path == nullptr || clientNumber == nullptr) return KVW1Z_E_BAD_PARAM;
  const FlatResult<int> head = AddClient(0, ROLE_HH, clientNumber, lastName, firstName);
  if (!head) return head.Error() == FlatError::kFull ? KVW1Z_E_CREATE_FAMILY : KVW1Z_E_DATABASE;
  const bool fits =
      CopyOut(g_pCKVFileDir->FamilyPath(*head, g_TaxYear), path, KVW1Z_FAMILY_PATH_SIZE);
  return fits ? KVW1Z_S_OK : KVW1Z_E_FILE_PATH;
}

SdkResult AddMember(const char* path, int role, char* clientNumber, const char* lastName,
                    const char* firstName) {
  if (!g_pCKvDb) return KVW1Z_E_FAIL;
  if (path == nullptr || clientNumber == nullptr || role < ROLE_SPS || role > ROLE_DEP_SPS)
    return KVW1Z_E_BAD_PARAM;
  const int fileId = FamilyFileId(path);
  if (fileId == 0) return KVW1Z_E_FAMILY_NOT_FOUND;
  switch (AddClient(fileId, MemberRole{role}, clientNumber, lastName, firstName).Error()) {
    case FlatError::kNone: return KVW1Z_S_OK;
    case FlatError::kNotFound: return KVW1Z_E_FAMILY_NOT_FOUND;
    case FlatError::kConflict: return KVW1Z_E_MEMBER_CONFLICT;
    default: return KVW1Z_E_DATABASE;
  }
}

}  // namespace
}  // namespace kvw1z

using namespace kvw1z;

SdkResult KVW1Z_FindClientIDsMatchingSinAndClientcode(const char* sin, const char* clientCode,
                                                      char* clientNumbers, unsigned size) {
  return RunCall([&] { return FindClients(sin, clientCode, clientNumbers, size); });
}

SdkResult KVW1Z_GetFamilyFilenameForClientID(const char* clientText, char* familyPath,
                                             unsigned size) {
  return RunCall([&] { return GetFamilyFilename(clientText, familyPath, size); });
}

SdkResult KVW1Z_CreateEmptyFamily(char* familyPath, char* clientNumber, const char* lastName,
                                  const char* firstName) {
  return RunExclusive([&] { return CreateFamily(familyPath, clientNumber, lastName, firstName); });
}

SdkResult KVW1Z_AddSkeletonFamilyMember(const char* familyPath, int role, char* clientNumber,
                                        const char* lastName, const char* firstName) {
  return RunExclusive(
      [&] { return AddMember(familyPath, role, clientNumber, lastName, firstName); });
}
