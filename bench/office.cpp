/*
 * Wraps the library's calls so that a failure throws. The calls that answer with text share one
 * response buffer, so a pointer into it is good only until the next of them. Office opens the one
 * session of the process, and the functions on clients work in whichever office was opened last.
 */
#include "office.h"

#include <cstring>
#include <stdexcept>

namespace kvw1z::bench {
namespace {

char g_Response[1 << 20];

// A call can succeed and still refuse single entries, which only an ERRMSG in the response tells.
// The response becomes the exception's message.
void RequireWholeSuccess(SdkResult result) {
  if (result != KVW1Z_S_OK || std::strstr(g_Response, "<ERRMSG") != nullptr)
    throw std::runtime_error(g_Response);
}

}  // namespace

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error("Could not " + std::string(what));
}

void Office::Open() const {
  const KVW1Z_Init_t init{folder_.Path().c_str(), returnType_, 2024};
  // Asked first, so that missing system files get a message of their own.
  Require(GetProgramYear(init.taxYear, returnType_) != 0, "find the system files");
  Require(KVW1Z_init(&init) == 1, "open a session");
}

Client CreateClient() {
  char path[KVW1Z_FAMILY_PATH_SIZE];
  char number[KVW1Z_CLIENT_NUMBER_SIZE];
  Require(KVW1Z_CreateEmptyFamily(path, number, "Tremblay", "Anne") == KVW1Z_S_OK,
          "create a family");
  return {path, number};
}

void Update(const Client& client, const std::string& request) {
  RequireWholeSuccess(
      KVW1Z_UpdateClientInfoUsingRequestBuffer(client.familyPath.c_str(), client.number.c_str(),
                                               request.c_str(), g_Response, sizeof g_Response));
}

const char* ReadAll(const Client& client) {
  constexpr char kRequest[] =
      "<REQUEST><CLIENTTEMPLATE><KEYWORDS/><DIAGNOSTICS/></CLIENTTEMPLATE></REQUEST>";
  const SdkResult result = KVW1Z_GetClientInfoWithRequestBuffer(
      client.familyPath.c_str(), client.number.c_str(), kRequest, g_Response, sizeof g_Response);
  Require(result == KVW1Z_S_OK, "read a client");
  return g_Response;
}

// SinOf starts each SIN with 1, so to_string loses no leading zero. The result is a copy, unlike
// that of ReadAll.
std::string FindBySin(int sin) {
  const SdkResult result = KVW1Z_FindClientIDsMatchingSinAndClientcode(
      std::to_string(sin).c_str(), nullptr, g_Response, sizeof g_Response);
  Require(result == KVW1Z_S_OK, "search for a SIN");
  return g_Response;
}

void ExportAllFamilies(const TempFolder& to) {
  RequireWholeSuccess(KVW1Z_ExportFamilyFile("*", to.Path().c_str(), "x", "2024", "addOnly",
                                             g_Response, sizeof g_Response));
}

void ImportAllFamilies(const TempFolder& from) {
  RequireWholeSuccess(KVW1Z_ImportFamilyFile("*", from.Path().c_str(), "x", "2024", "addNoDup",
                                             true, nullptr, g_Response, sizeof g_Response));
}

// Moves on by one character, so matches may overlap: "aa" is found twice in "aaa".
int CountOf(std::string_view text, std::string_view part) {
  int count = 0;
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace kvw1z::bench
