// The reporting entities of corporations, trusts and partnerships. Each is an instance of a linked
// group, in a row whose head has code 1, 5 or 8. Their texts compare without regard to case.
#pragma once

#include <array>

#include "checks/base/vocabulary.h"

namespace kvw1z {

// A keyword that identifies an entity: no two entities of a row share its value.
struct EntityIdentifier {
  int kw;
  bool differsFromFiler = false;
  int messageForRepeat = 0;  // in place of the one that the linking keyword chooses
};

inline constexpr bool kNotTheFilers = true;

// The keywords of two keys, and of the number that stands for them.
struct EntityTriple {
  int firstKey;
  int secondKey;
  int number;
};

// What differs between the return types.
struct EntityKeywords {
  int head;
  // The two keywords of the head's row that link to entities.
  int codedLink;
  int plainLink;
  // The rows need a value of `required`; the text stands between its name and that of `codedLink`.
  int required;
  const char* englishJoint = " in ";
  const char* frenchJoint = " dans ";

  std::array<EntityIdentifier, 8> identifiers;
  int uniqueInReturn;
  int uniqueAmongEntities;
  // Under `plainLink`, an answer of 1 calls for the details.
  int question;
  std::array<int, 3> details;
  std::array<EntityTriple, 3> triples;
};

// From 2021. `filerNumbers` identify the filer of the return.
void CheckEntities(Chk& chk, const EntityKeywords& keywords, const Selection& filerNumbers);

}  // namespace kvw1z
