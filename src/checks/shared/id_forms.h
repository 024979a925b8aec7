// The written form of identifiers in the returns of corporations, trusts and partnerships.
#pragma once

#include <span>
#include <string_view>

#include "checks/base/vocabulary.h"

namespace kvw1z {

inline constexpr int kMsgWrongForm = 18;  // its attached text shows the right one
inline constexpr int kMsgWrongTrustNumber = 489;
inline constexpr std::string_view kTrustNumberPicture = "T11-1111-11";

// As much of a text as the tests of schedule identifiers look at.
constexpr std::string_view IdentifierIn(std::string_view text) { return text.substr(0, 20); }

// A picture lets any letter or digit stand for another. This demands as well that the text has
// these very characters at `offset`, letters in either case.
bool FitsPictureWith(std::string_view text, std::string_view picture, size_t offset,
                     std::string_view characters);

// "NA", in any case, stands for a number that is not available.
bool IsNa(std::string_view text);
bool IsTrustNumberOrNa(std::string_view text);

// The values that are not empty, in the dictionary's order, bar those of keywords that keep
// results.
Selection ValuesWithCheckedForm();

// Which of the social insurance numbers that begin with 0 a return type refuses.
enum class RefusedSins { kLeadingZero, kAllZeros };

// A value that the dictionary calls a social insurance number or a postal code is one.
void CheckSinOrPostalCode(Chk& chk, const KwDataItem& value, RefusedSins refused);

// The form of a number whose linking value has one of the codes.
struct LinkedForm {
  Codes codes;
  std::string_view picture;
  std::string_view prefix;
  int message;
  Interval years;
};

void CheckLinkedForm(Chk& chk, const KwDataItem& number, int linkingKw,
                     std::span<const LinkedForm> forms);

}  // namespace kvw1z
