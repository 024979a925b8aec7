#pragma once

#include <string>

#include "platform/os/product.h"

namespace kvw1z {

constexpr int ClientCodeKeyword(ReturnType type) { return type == RT_T1 ? 12833 : 135; }

// A client's row in the client database. Its texts are whole, and have no blanks around them.
struct KvDbRec_t {
  int clientNum = 0;
  int fileId = 0;  // of the family
  MemberRole role = ROLE_NONE;
  int timeValue = 0;  // when the client was created; with the other fields it tells people apart
  std::string userCode;
  std::string lastName;  // or the name of a corporation, trust or partnership
  std::string firstName;
  int sin = 0;
  int birthDate = 0;    // yyyymmdd
  std::string account;  // the client code
  int factsYear = 0;    // the tax year whose family file gave these facts; 0 when none has yet

  bool operator==(const KvDbRec_t&) const = default;
};

}  // namespace kvw1z
