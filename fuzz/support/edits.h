// Damage to a binary file, as lines of text. Each names a part of the file, an offset in it, how
// many bytes go there, and in hexadecimal what comes in their place:
//
//   section4 12 2 ff7f
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/target.h"

namespace kvw1z::fuzz {

class Edits {
 public:
  explicit Edits(const Lines& lines);

  bool Touch(const std::string& part) const { return byPart_.contains(part); }
  // In the order of the lines. An offset beyond the end goes round to the start.
  std::string Apply(const std::string& part, std::string bytes) const;

 private:
  std::multimap<std::string, std::string> byPart_;
};

// A line for a part of about that size.
std::string SomeEdit(Dice& dice, const std::string& part, int size);

}  // namespace kvw1z::fuzz
