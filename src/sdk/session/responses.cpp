/*
 * Adds errors and the session's header to a response tree, and serializes the finished tree to a
 * file or to the host's buffer.
 */
#include "sdk/session/responses.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/kvwkw/response_header.h"
#include "platform/os/files.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxErrorLength = 511;

// A host shows each error as one line, also when it names a text that holds line ends.
std::string OnOneLine(std::string_view message) {
  // Each line end becomes one blank, so the length stays the same and CR LF leaves two blanks.
  std::string line(message);
  std::ranges::replace_if(
      line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

}  // namespace

void ReportXmlError(FM_XMLNode& node, std::string_view message) {
  // Names just a node that is still blank; a node that has a tag keeps it, and further errors are
  // added beside the first.
  if (node.GetXmlTag().empty() && node.GetData().empty()) node.SetXmlTag("KVPRO_RESPONSE");
  node.MakeChildEnd("ERRMSG", OnOneLine(FirstXmlChars(message, kMaxErrorLength)));
}

void AddResponseHeader(FM_XMLNode& root) { AddResponseHeader(root, g_ReturnType, g_TaxYear); }

SdkResult WriteResponseToFile(const FM_XMLNode& root, const std::string& path) {
  switch (WriteFile(path, root.Serialize())) {
    case FileStatus::kOk: return KVW1Z_S_OK;
    case FileStatus::kFailed: return KVW1Z_E_RESPONSE_WRITE;
    default: return KVW1Z_E_RESPONSE_FILE_OPEN;
  }
}

SdkResult WriteResponseToBuffer(const FM_XMLNode& root, char* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return KVW1Z_E_RESPONSE_WRITE;
  const std::string document = root.Serialize();
  // Equal sizes fail too, as the NUL needs a place: a document of 100 bytes takes a buffer of 101.
  if (document.size() >= size) {
    buffer[0] = '\0';
    return KVW1Z_E_RESPONSE_WRITE;
  }
  std::memcpy(buffer, document.c_str(), document.size() + 1);
  return KVW1Z_S_OK;
}

}  // namespace kvw1z
