/*
 * Drives the library through its public calls and throws std::logic_error when a reply or a file
 * breaks a rule. SendRequests splits lines into requests and hands them to Office::Update, which
 * compares the files before and after; both Update and Read go through Call, which checks the
 * reply itself. An Office has to enter its family before anything else, because the later paths
 * name family 1. SampleFamily takes the same route once for each return type and keeps the bytes
 * of the resulting file.
 */
#include "support/office.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/kvwflat/family_image.h"
#include "platform/kvwflat/file_dir.h"
#include "platform/kvwflat/xml_node.h"
#include "platform/os/files.h"
#include "platform/os/numbers.h"
#include "platform/os/paths.h"
#include "sdk/session/attachment_paths.h"
#include "sdk/text/words.h"

namespace kvw1z::fuzz {
namespace {

// This is 4,194,304 bytes. A response that did not fit would replace the call's own result with
// KVW1Z_E_RESPONSE_WRITE, and Update would take a saved update for a refused one.
constexpr size_t kResponseSize = 4 << 20;

std::vector<std::string> Attachments() {
  return ListFolder(AttachmentFolder()).value_or(std::vector<std::string>());
}

// Bytes that do not decode count as a family without the client.
bool HasMember(std::string_view file, const std::string& client) {
  const FlatResult<FamilyImage> family = DecodeFamily(file);
  return family &&
         std::ranges::count(family->members, ToInt(client), &CFamMemAllData::GetClientNum) > 0;
}

std::string MakeSampleFamily(ReturnType type) {
  const std::string path =
      Format(KVW1Z_CORPUS_DIR "/update_request/t%d_family", ReturnTypeNumber(type));
  const Input input = Input::Parse(ReadFile(path).bytes);
  // Only the year comes from the file's heading; the type is the argument, whatever the heading
  // names.
  Office office(type, input.year);
  SendRequests(office, input.lines);
  std::string bytes = office.FamilyBytes();
  Require(!bytes.empty(), "the sample family is saved");
  return bytes;
}

}  // namespace

void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(Format("broken promise: %s", promise));
}

SysFileIn ShippedFile(const std::string& name) {
  SysFileIn file;
  Require(file.Init(JoinPath(KVW1Z_SYSFILES_DIR, name)), "a shipped system file can be read");
  return file;
}

Reply Call(const std::function<SdkResult(char* response, unsigned size)>& call) {
  static char buffer[kResponseSize];
  // A call that fails before it writes must not show the response of the call before. The braces
  // below evaluate from left to right, so the call fills the buffer before it is copied.
  buffer[0] = '\0';
  Reply reply{call(buffer, kResponseSize), buffer};
  Require(reply.result != KVW1Z_E_FAIL, "nothing throws");
  Require(reply.response.empty() || !FM_XMLNode().Load(reply.response), "a response is XML");
  return reply;
}

Office::Office(ReturnType type, int year) : type_(type), year_(year), session_(type, year) {
  char path[KVW1Z_FAMILY_PATH_SIZE];
  char number[KVW1Z_CLIENT_NUMBER_SIZE];
  Require(KVW1Z_CreateEmptyFamily(path, number, "Roy", "Ann") == KVW1Z_S_OK, "a family is made");
  if (type != RT_T1) return;
  // The order matters: the spouse is entered first and becomes client 2, the dependant client 3.
  // `number` is overwritten each time and not kept.
  for (const int role : {KVW1Z_ROLE_SPS, KVW1Z_ROLE_DEP_HH})
    Require(KVW1Z_AddSkeletonFamilyMember(path, role, number, "Roy", "Ben") == KVW1Z_S_OK,
            "a member is added");
}

void Office::OpenNextYear() {
  year_ = std::min(year_ + 1, kLastYear);
  session_.Reopen(year_);
}

// The path follows year_, so after OpenNextYear the same office reads and writes another file.
std::string Office::FamilyPath() const { return g_pCKVFileDir->FamilyPath(1, year_); }

std::string Office::FamilyBytes() const { return ReadFile(FamilyPath()).bytes; }

void Office::PutFamily(std::string_view bytes) const {
  session_.DataFolder().Write(FamilyPath(), bytes);
}

Reply Office::Read(const std::string& client, const std::string& request) const {
  return Call([&](char* response, unsigned size) {
    return KVW1Z_GetClientInfoWithRequestBuffer(FamilyPath().c_str(), client.c_str(),
                                                request.c_str(), response, size);
  });
}

SdkResult Office::Update(const std::string& client, const std::string& request) const {
  // The state must be recorded before the call, as the checks on a refused update compare with it.
  const std::string before = FamilyBytes();
  const std::vector<std::string> attachments = Attachments();
  const bool hasYearBefore = g_pCKVFileDir->FamFileExists(1, year_ - 1);
  const Reply reply = Call([&](char* response, unsigned size) {
    return KVW1Z_UpdateClientInfoUsingRequestBuffer(FamilyPath().c_str(), client.c_str(),
                                                    request.c_str(), response, size);
  });
  if (reply.result == KVW1Z_S_OK) {
    Require(Read(client).result == KVW1Z_S_OK, "what is saved can be read");
  } else {
    Require(Attachments() == attachments, "a refused update leaves no attachment");
    // The bytes may differ if the client was not yet in the file, such as client 2 before a first
    // update, or if a file of the year before could be rolled forward.
    Require(FamilyBytes() == before || hasYearBefore || !HasMember(before, client),
            "a refused update changes nothing");
  }
  return reply.result;
}

const std::string& SampleFamily(ReturnType type) {
  static std::map<ReturnType, std::string> families;
  // The right side runs first, so a throw leaves no empty entry behind. References handed out stay
  // valid, as a std::map does not move its entries.
  if (!families.contains(type)) families[type] = MakeSampleFamily(type);
  return families[type];
}

void SendRequests(Office& office, const Lines& lines) {
  std::string client = "1";
  std::string request;
  const auto send = [&] {
    // The exchange empties the request for the next one. An empty request is not sent, so a
    // leading "client 2" only sets the client.
    if (!request.empty()) office.Update(client, std::exchange(request, ""));
  };
  for (const std::string& line : lines) {
    if (line.starts_with("client ")) {
      send();
      client = SkipWord(line);
    } else if (line == "next year") {
      send();
      office.OpenNextYear();
    } else {
      request += line + '\n';
    }
  }
  // No line ends the last request, so it is sent here.
  send();
}

}  // namespace kvw1z::fuzz
