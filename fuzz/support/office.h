// A host that holds the library to its promises, and throws when one is broken.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kvw1z/kvw1z.h"
#include "platform/kvwkw/sys_file.h"
#include "support/target.h"
#include "support/test_session.h"

namespace kvw1z::fuzz {

inline constexpr char kAskForEverything[] =
    "<REQUEST><CLIENTTEMPLATE><KEYWORDS/><DIAGNOSTICS/></CLIENTTEMPLATE></REQUEST>";
inline constexpr char kChangeNothing[] = "<CLIENT><KEYWORDS/></CLIENT>";

void Require(bool holds, const char* promise);

SysFileIn ShippedFile(const std::string& name);

struct Reply {
  SdkResult result = KVW1Z_S_OK;
  std::string response;
};

// No input may end in an exception, which the library would report as KVW1Z_E_FAIL, and every
// response is well formed.
Reply Call(const std::function<SdkResult(char* response, unsigned size)>& call);

// A session on a new data folder, whose database has family 1: the head, and in a T1 also the
// spouse 2 and the dependant 3.
class Office {
 public:
  Office(ReturnType type, int year);

  ReturnType Type() const { return type_; }
  int Year() const { return year_; }
  const TestSession& Session() const { return session_; }
  // The last year is its own next.
  void OpenNextYear();

  // Of the session's year; no bytes when there is no file.
  std::string FamilyPath() const;
  std::string FamilyBytes() const;
  void PutFamily(std::string_view bytes) const;

  Reply Read(const std::string& client, const std::string& request = kAskForEverything) const;
  // What is saved can be read. What is refused leaves the attachments as they were, and so the
  // client, unless the call first had to make it a member or roll it forward.
  SdkResult Update(const std::string& client, const std::string& request) const;

 private:
  ReturnType type_;
  int year_;
  TestSession session_;
};

// The family file that the return type's "family" in the corpus of update requests leaves behind.
// The first call for a type opens a session of its own.
const std::string& SampleFamily(ReturnType type);

// Sends update requests to client 1. The line "client 2b" ends a request and names the client of
// the next; "next year" ends one and opens the session of the year after.
void SendRequests(Office& office, const Lines& lines);

}  // namespace kvw1z::fuzz
