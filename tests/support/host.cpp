/*
 * Drives the library through its exported calls and turns the XML it answers into plain values
 * that tests can compare. Requests are strings built by nested calls of Element. Send passes one
 * to the update call, while Read asks for a single section of a client and hands its child nodes
 * to ValuesOf or DiagnosticsOf. Creating, reading and searching throw through Require when the
 * library refuses, but Send returns the result code in its Reply, so a test can also expect a
 * refusal.
 */
#include "support/host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/kvwflat/xml_node.h"
#include "platform/os/code_pages.h"
#include "platform/os/numbers.h"

namespace kvw1z::host {
namespace {

// 1,048,576 bytes, the room offered to the library for one response.
constexpr unsigned kResponseSize = 1 << 20;

void Require(SdkResult result, const char* what) {
  if (result != KVW1Z_S_OK) throw std::runtime_error(Format("%s gave %X", what, result));
}

// Reads the original characters one by one, so the ampersand of a replacement is not escaped
// again. Quotes stay as they are: the result suits element text, not an attribute value.
std::string Escaped(std::string_view text) {
  std::string xml;
  for (char c : text) xml += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  return xml;
}

std::string Element(const std::string& tag, std::string_view xml, const std::string& attribs = "") {
  return "<" + tag + attribs + ">" + std::string(xml) + "</" + tag + ">";
}

std::string Id(std::string_view specifier) { return " id='" + std::string(specifier) + "'"; }

// Turns a load error into an exception, so callers go on only with a tree that parsed.
FM_XMLNode Parse(const char* response) {
  FM_XMLNode root;
  if (const auto error = root.Load(response)) throw std::runtime_error(error->Text());
  return root;
}

// The children of the one section that the template asks for.
std::list<FM_XMLNode> Read(const Client& client, const std::string& section, std::string_view xml) {
  const std::string request = Element("REQUEST", Element("CLIENTTEMPLATE", Element(section, xml)));
  // The buffer starts uninitialised, so it must not be read until the call below has succeeded.
  const auto response = std::make_unique_for_overwrite<char[]>(kResponseSize);
  Require(KVW1Z_GetClientInfoWithRequestBuffer(client.familyPath.c_str(), client.number.c_str(),
                                               request.c_str(), response.get(), kResponseSize),
          "reading a client");
  const FM_XMLNode root = Parse(response.get());
  // Relies on a successful response holding FAMILY, CLIENT and the section, nested in that order
  // under the root.
  return root.FindChild("FAMILY")->FindChild("CLIENT")->FindChild(section)->Children();
}

}  // namespace

Client CreateClient(const char* lastName, const char* firstName) {
  // The library fills both buffers, whose sizes come from its own constants.
  char path[KVW1Z_FAMILY_PATH_SIZE];
  char number[KVW1Z_CLIENT_NUMBER_SIZE];
  Require(KVW1Z_CreateEmptyFamily(path, number, lastName, firstName), "creating a family");
  return {path, number};
}

// The new client keeps the head's family path and differs only in its number. The last name is Roy
// whatever the head is called.
Client AddMember(const Client& head, int role, const char* firstName) {
  char number[KVW1Z_CLIENT_NUMBER_SIZE];
  Require(KVW1Z_AddSkeletonFamilyMember(head.familyPath.c_str(), role, number, "Roy", firstName),
          "adding a member");
  return {head.familyPath, number};
}

std::string Kw(std::string_view specifier, std::string_view text) {
  return Element("KW", Escaped(text), Id(specifier));
}

std::string Insert(std::string_view specifier, std::string_view text) {
  return Element("KW", Escaped(text), Id(specifier) + " insert='true'");
}

// Only the file name is escaped. The specifier goes in as it stands, and base64 has no character
// that needs escaping.
std::string Attachment(std::string_view name, std::string_view specifier, std::string_view base64) {
  return Element("ATTACHMENTFILE", Element("ATTACHMENTFILENAME", Escaped(name)) +
                                       Element("ATTACHMENTKEYWORD", specifier) +
                                       Element("ATTACHMENTCONTENT", base64));
}

// Both sections are written even when they are empty, so an update without entries is still a
// complete request.
std::string UpdateRequest(std::string_view entries, std::string_view attachments) {
  return Element("CLIENT", Element("KEYWORDS", entries) + Element("ATTACHMENTS", attachments));
}

Reply Send(const Client& client, const std::string& request) {
  const auto response = std::make_unique_for_overwrite<char[]>(kResponseSize);
  // The buffer is uninitialised, so this terminator is what lets the check below tell a call that
  // wrote nothing from one that left a response.
  response[0] = '\0';
  Reply reply{KVW1Z_UpdateClientInfoUsingRequestBuffer(client.familyPath.c_str(),
                                                       client.number.c_str(), request.c_str(),
                                                       response.get(), kResponseSize)};
  // With nothing to parse, the reply carries the result code and an empty error list.
  if (response[0] == '\0') return reply;
  const FM_XMLNode root = Parse(response.get());
  // Every child of the root counts as an error, whatever its tag.
  for (const FM_XMLNode& error : root.Children())
    reply.errors.push_back(AnsiToUtf8(error.GetData()));
  return reply;
}

Reply Update(const Client& client, std::string_view entries, std::string_view attachments) {
  return Send(client, UpdateRequest(entries, attachments));
}

// A default Reply is KVW1Z_S_OK with no errors, so one comparison checks both. A failure is
// recorded and the test goes on; the request is cut to 500 characters in the message.
void Store(const Client& client, std::string_view entries, std::string_view attachments) {
  EXPECT_EQ(Update(client, entries, attachments), Reply()) << entries.substr(0, 500);
}

std::vector<Value> ValuesOf(const Client& client, std::string_view specifier) {
  std::vector<Value> values;
  // An empty specifier leaves the KEYWORDS section empty, which asks for all values. Otherwise a
  // KW with an id and no text names the ones wanted.
  for (const FM_XMLNode& kw :
       Read(client, "KEYWORDS", specifier.empty() ? "" : Kw(specifier, ""))) {
    // A refusal comes back among the values as an ERRMSG node; throwing keeps it from being taken
    // for a value.
    if (kw.GetXmlTag() == "ERRMSG") throw std::runtime_error(kw.GetData());
    // The order is that of the fields in Value, where the companion stands between subrow and
    // column.
    values.push_back({ToInt(kw.GetAttrib("id")), AnsiToUtf8(kw.GetData()),
                      ToInt(kw.GetAttrib("row")), ToInt(kw.GetAttrib("subrow")),
                      AnsiToUtf8(kw.GetAttrib("companion")), ToInt(kw.GetAttrib("column"))});
  }
  return values;
}

std::vector<std::string> TextsOf(const Client& client, std::string_view specifier) {
  std::vector<std::string> texts;
  for (const Value& value : ValuesOf(client, specifier)) texts.push_back(value.text);
  return texts;
}

std::string TextOf(const Client& client, std::string_view specifier) {
  const std::vector<std::string> texts = TextsOf(client, specifier);
  return texts.empty() ? "" : texts.front();
}

// The list attribute is cut to its first character and must not be empty, as front() needs one.
std::vector<Diagnostic> DiagnosticsOf(const Client& client) {
  std::vector<Diagnostic> diagnostics;
  for (const FM_XMLNode& node : Read(client, "DIAGNOSTICS", ""))
    diagnostics.push_back({ToInt(node.GetAttrib("message")), node.GetAttrib("list").front(),
                           std::string(node.GetAttrib("keyword")), AnsiToUtf8(node.GetData())});
  return diagnostics;
}

std::vector<int> MessagesIn(char list, const Client& client) {
  std::vector<int> messages;
  for (const Diagnostic& diagnostic : DiagnosticsOf(client))
    if (diagnostic.list == list) messages.push_back(diagnostic.message);
  return messages;
}

bool HasDiagnostic(const Client& client, int message) {
  return std::ranges::count(DiagnosticsOf(client), message, &Diagnostic::message) > 0;
}

// The SIN is padded with zeros to nine digits: 1234567 is searched for as 001234567. The client
// code is left empty.
std::string ClientsWithSin(int sin) {
  char found[100];
  Require(KVW1Z_FindClientIDsMatchingSinAndClientcode(Format("%09d", sin).c_str(), "", found,
                                                      sizeof found),
          "searching by SIN");
  return found;
}

// GoogleTest finds these PrintTo overloads by argument type and uses them to show the two sides of
// a failed comparison. The result code is in hexadecimal, as in the exceptions of Require.
void PrintTo(const Reply& reply, std::ostream* out) {
  *out << Format("%X ", reply.result) << testing::PrintToString(reply.errors);
}

void PrintTo(const Value& value, std::ostream* out) {
  *out << Format("%d at %d.%d:%d = '%s' '%s'", value.kwNo, value.row, value.subRow, value.column,
                 value.text.c_str(), value.companion.c_str());
}

void PrintTo(const Diagnostic& diagnostic, std::ostream* out) {
  *out << diagnostic.list << ' ' << diagnostic.message << ' ' << diagnostic.keyword;
}

}  // namespace kvw1z::host
