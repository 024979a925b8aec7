#include "sdk/text/addresses.h"

#include <algorithm>

#include "platform/os/ascii.h"
#include "sdk/text/address_tokens.h"
#include "sdk/text/words.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxLineLength = 127;
constexpr size_t kMaxUnitLength = 31;
constexpr size_t kMaxEmailLength = 70;

// Without its trailing blanks, of which a street of nothing else keeps one.
std::string StreetBefore(const AddrToken& token) {
  const std::string_view street = token.line.substr(0, token.start);
  return std::string(street.substr(0, std::max<size_t>(TrimRight(street).size(), 1)));
}

// "123 MAIN ST APT #5". The number in "PO BOX #5" or "RR #5" is no unit.
std::optional<StreetAndUnit> SplitTrailingUnit(std::string_view line) {
  const AddrToken unit = AddrToken::Last(line);
  AddrToken apartment = unit.Prev();
  if (unit.type != AddrClass::kUnitNumber || apartment.type != AddrClass::kApartment)
    return std::nullopt;
  if (apartment.word == "#" && apartment.Prev().type == AddrClass::kApartment)
    apartment = apartment.Prev();
  const AddrClass before = apartment.Prev().type;
  if (before == AddrClass::kPostOfficeBox || before == AddrClass::kRouteOrStation)
    return std::nullopt;
  return StreetAndUnit{StreetBefore(apartment), std::string(unit.word.substr(0, kMaxUnitLength))};
}

// "5-123 MAIN ST"
std::optional<StreetAndUnit> SplitLeadingUnit(std::string_view line) {
  const AddrToken first = AddrToken::First(line);
  const std::string_view unit = LeadingDigits(line.substr(first.start));
  const size_t hyphen = first.start + unit.size();
  if (first.type != AddrClass::kUnitNumber || unit.empty() || CharAt(line, hyphen) != '-' ||
      first.Next().type != AddrClass::kUnitNumber)
    return std::nullopt;
  return StreetAndUnit{std::string(line.substr(hyphen + 1)), std::string(unit)};
}

bool HasOnlyLettersDigitsOr(std::string_view text, std::string_view others) {
  return std::ranges::all_of(text, [others](char c) {
    return IsLetterOrDigit(c) || others.find(c) != std::string_view::npos;
  });
}

bool IsValidMailbox(std::string_view mailbox) {
  return HasOnlyLettersDigitsOr(mailbox, "_.-") && !mailbox.starts_with('.') &&
         !mailbox.starts_with('-') && !mailbox.ends_with('.');
}

bool IsValidNumericDomain(std::string_view domain) {
  const auto groups = SplitAt(domain, '.');
  return groups.size() == 4 && std::ranges::all_of(groups, [](std::string_view group) {
           return !group.empty() && group.size() <= 3;
         });
}

bool IsValidDomain(std::string_view domain) {
  if (domain.find_first_not_of("0123456789.") == std::string_view::npos)
    return IsValidNumericDomain(domain);
  const size_t lastPoint = domain.rfind('.');
  if (lastPoint == std::string_view::npos || domain.starts_with('.')) return false;
  const std::string_view topLevel = domain.substr(lastPoint + 1);
  return HasOnlyLettersDigitsOr(domain, ".-") && topLevel.size() >= 2 && topLevel.size() <= 4 &&
         std::ranges::all_of(topLevel, IsLetter);
}

}  // namespace

std::optional<StreetAndUnit> SplitStreetAndUnit(std::string_view line) {
  line = line.substr(0, kMaxLineLength);
  if (auto split = SplitTrailingUnit(line)) return split;
  return SplitLeadingUnit(line);
}

int ProvinceFromPostalCode(std::string_view postalCode) {
  if (IsWordInList(postalCode.substr(0, 3), "X0A X0B X0C")) return 18;
  switch (CharAt(postalCode, 0)) {
    case 'G':
    case 'H':
    case 'J': return 1;
    case 'A': return 2;
    case 'C': return 3;
    case 'B': return 4;
    case 'E': return 5;
    case 'K':
    case 'L':
    case 'M':
    case 'N':
    case 'P': return 6;
    case 'R': return 7;
    case 'S': return 8;
    case 'T': return 9;
    case 'V': return 10;
    case 'Y': return 11;
    case 'X': return 12;
    default: return 0;
  }
}

bool IsValidEmail(std::string_view text) {
  const size_t at = text.find('@');
  return text.size() <= kMaxEmailLength && at != std::string_view::npos &&
         text.find("..") == std::string_view::npos && IsValidMailbox(text.substr(0, at)) &&
         IsValidDomain(text.substr(at + 1));
}

}  // namespace kvw1z
