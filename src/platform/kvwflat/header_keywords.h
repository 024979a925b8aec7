// The keywords that a member keeps in its permanent header.
#pragma once

#include <string>
#include <vector>

#include "platform/kvwflat/record_headers.h"
#include "platform/os/product.h"

namespace kvw1z {
namespace field {

// Every return type.
inline constexpr HeaderField UserCode{106, 4, 4};
inline constexpr HeaderField Language{704, 107, 1, 7};
inline constexpr HeaderField Kw706{706, 124, 1};

// T1.
inline constexpr HeaderField LastName{102, 8, 30, 1};
inline constexpr HeaderField FirstName{103, 38, 30, 2};
inline constexpr HeaderField Sin{107, 82, 11, 3};
inline constexpr HeaderField BirthDate{108, 94, 10, 4};
inline constexpr HeaderField MaritalStatus{701, 104, 2, 5};
inline constexpr HeaderField Kw702{702, 106, 1, 6};
inline constexpr HeaderField Province{703, 108, 2, 8};
inline constexpr HeaderField Relationship{705, 110, 2, 9};

// T2, T3 and T5013. The last two are copies of values of the body, and are never loaded.
inline constexpr HeaderField Name{102, 8, 60, 1};
inline constexpr HeaderField NameKw103{103, 8, 60, 1};
inline constexpr HeaderField BusinessNumber{20030, 82, 11};
inline constexpr HeaderField TrustProvince{30010, 108, 2};

}  // namespace field

// The header keywords before this one hold texts.
inline constexpr int kFirstHeaderCodeKeyword = 700;

// A header keyword's value, which stands in row 1.
struct HeaderValue {
  int kwNo = 0;
  std::string value;      // a text without its padding; a code as it is stored
  std::string companion;  // of keyword 705: the client number of the partner or parent, or 0
  bool marked = false;
};

// The keywords that are read from the header of this return type, the empty ones too.
std::vector<HeaderValue> HeaderValues(const PermRecHeader& header, ReturnType type);

}  // namespace kvw1z
