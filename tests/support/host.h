// What a host does through the public calls, for tests of the whole library. A TestSession must be
// open. All texts are UTF-8.
//
//   const Client ann = CreateClient();
//   Store(ann, Kw("SIN", "130692544") + Insert("15079", "52000"));
//   EXPECT_EQ(TextOf(ann, "SIN"), "130-692-544");
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "kvw1z/kvw1z.h"

namespace kvw1z::host {

struct Client {
  std::string familyPath;
  std::string number;  // the client text: it may end with a plan letter

  Client InPlan(char letter) const { return {familyPath, number + letter}; }
};

// These throw when the library refuses.
Client CreateClient(const char* lastName = "Tremblay", const char* firstName = "Ann");
Client AddMember(const Client& head, int role, const char* firstName = "Ben");

// The pieces of an update request; join them with +.
std::string Kw(std::string_view specifier, std::string_view text);
std::string Insert(std::string_view specifier, std::string_view text);
std::string Attachment(std::string_view name, std::string_view specifier, std::string_view base64);
std::string UpdateRequest(std::string_view entries, std::string_view attachments = {});

struct Reply {
  SdkResult result = KVW1Z_S_OK;
  std::vector<std::string> errors;

  bool operator==(const Reply&) const = default;
};

Reply Send(const Client& client, const std::string& request);
Reply Update(const Client& client, std::string_view entries, std::string_view attachments = {});
// An update that fails the test unless it succeeds without an ERRMSG.
void Store(const Client& client, std::string_view entries, std::string_view attachments = {});

struct Value {
  int kwNo = 0;
  std::string text;
  int row = 1;
  int subRow = 1;
  std::string companion;
  int column = 0;

  bool operator==(const Value&) const = default;
};

struct Diagnostic {
  int message = 0;
  char list = 'A';
  std::string keyword;  // its name; empty in list B
  std::string text;

  bool operator==(const Diagnostic&) const = default;
};

// These throw when the client cannot be read. Without a specifier: every stored value.
std::vector<Value> ValuesOf(const Client& client, std::string_view specifier = {});
std::vector<std::string> TextsOf(const Client& client, std::string_view specifier);
// Of the first value; empty when there is none.
std::string TextOf(const Client& client, std::string_view specifier);
std::vector<Diagnostic> DiagnosticsOf(const Client& client);
// The message numbers of list 'A' or 'B', in their order.
std::vector<int> MessagesIn(char list, const Client& client);
bool HasDiagnostic(const Client& client, int message);
// Their numbers, separated by commas.
std::string ClientsWithSin(int sin);

void PrintTo(const Reply& reply, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Diagnostic& diagnostic, std::ostream* out);

}  // namespace kvw1z::host
