// The facts that the client database takes from a member's records.
#include <algorithm>

#include "platform/kvwflat/fam_mem.h"
#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// The first nine digits, however they are grouped: a SIN, or the stem of a business number.
int IdentifyingNumber(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return !IsDigit(c); });
  return ToInt(Slice(digits, 0, 9));
}

// Takes the next number off the text, and what separates it from the one before.
int TakeNumber(std::string_view& text, size_t maxDigits) {
  text = {std::ranges::find_if(text, IsDigit), text.end()};
  const std::string_view digits = LeadingDigits(text).substr(0, maxDigits);
  text.remove_prefix(digits.size());
  return ToInt(digits);
}

int BirthDateNumber(std::string_view text) {
  const int day = TakeNumber(text, 2);
  const int month = TakeNumber(text, 2);
  return TakeNumber(text, 4) * 10000 + month * 100 + day;
}

std::string_view ClientCode(const CFamMemAllData& member, ReturnType type) {
  const int kwNo = ClientCodeKeyword(type);
  auto text = KwRecordBody(PermRecBody(member.GetPermRec())).Find(kwNo);
  if (!text) text = KwRecordBody(YearRecBody(member.GetRec(kRecYear, 0))).Find(kwNo);
  return Trim(SplitValueText(text.value_or(""), false).value);
}

}  // namespace

KvDbRec_t CFamMemAllData::GetKvDbRec(ReturnType type, int fileId, int year) const {
  const PermRecHeader header = PermRecHeader::Read(GetPermRec());
  const bool isPerson = type == RT_T1;
  const auto text = [&](const HeaderField& field) { return std::string(Trim(header.Text(field))); };
  return {.clientNum = clientNum_,
          .fileId = fileId,
          .role = role_,
          .timeValue = timeValue_,
          .userCode = text(field::UserCode),
          .lastName = text(isPerson ? field::LastName : field::Name),
          .firstName = isPerson ? text(field::FirstName) : "",
          .sin = IdentifyingNumber(header.Text(isPerson ? field::Sin : field::BusinessNumber)),
          .birthDate = isPerson ? BirthDateNumber(header.Text(field::BirthDate)) : 0,
          .account = std::string(ClientCode(*this, type)),
          .factsYear = year};
}

}  // namespace kvw1z
