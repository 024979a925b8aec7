// What each target defines. Its input is a text of lines under a heading that names the session:
//
//   T2 2019
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwkw/kw_list.h"
#include "support/dice.h"

namespace kvw1z::fuzz {

// As far beyond the years of the shipped keyword files as one of them still serves.
inline constexpr int kFirstYear = 1989;
inline constexpr int kLastYear = 2030;

using Lines = std::vector<std::string>;

struct Input {
  ReturnType type = RT_T1;
  int year = 0;
  Lines lines;

  // Any bytes make an input: a heading that names no return type, or no year near the shipped
  // ones, stands for some that it might have named.
  static Input Parse(std::string_view bytes);
  std::string Bytes() const;
};

// Each with its line end.
std::string Joined(const Lines& lines);

// Throws, or is stopped by a sanitizer, when the library does wrong.
void Run(const Input& input);

// What the mutator knows of the place where it puts new lines.
struct Place {
  const CKwList& keywords;
  int year = 0;
  int kwIndex = -1;  // of a keyword that the line before names
};

// Lines that make sense to the target, which changes of single bytes would hardly ever find.
Lines NewLines(Dice& dice, const Place& place);

}  // namespace kvw1z::fuzz
