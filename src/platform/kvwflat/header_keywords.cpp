/*
 * Picks the header fields that apply to a return type and turns each into a keyword value, in the
 * order of the lists here, so that callers get one flat list whatever the type.
 */
#include "platform/kvwflat/header_keywords.h"

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

std::vector<HeaderField> LoadedFields(const PermRecHeader& header, ReturnType type) {
  using namespace field;
  if (type == RT_T1)
    return {LastName, FirstName, Sin,      BirthDate,    MaritalStatus,
            Kw702,    Province,  Language, Relationship, Kw706};
  if (type == RT_T3) return {Kw706, Name, Language};
  // This flag wins over kNameInBody. Both name fields share the same header bytes, so just one may
  // be listed.
  if (header.HasNameFlag(kNameIsKw103)) return {Kw706, NameKw103, Language};
  if (header.HasNameFlag(kNameInBody)) return {Kw706, Language};
  return {Kw706, Name, Language};
}

HeaderValue ValueOf(const PermRecHeader& header, const HeaderField& from) {
  const std::string_view text = header.Text(from);
  HeaderValue value{from.kwNo,
                    std::string(from.kwNo < kFirstHeaderCodeKeyword ? TrimRight(text) : text),
                    {},
                    header.IsMarked(from)};
  // The partner comes first; with neither id set the companion is "0".
  if (from.kwNo == field::Relationship.kwNo)
    value.companion =
        std::to_string(header.partnerId != 0 ? header.partnerId : header.linkedClientId);
  return value;
}

}  // namespace

std::vector<HeaderValue> HeaderValues(const PermRecHeader& header, ReturnType type) {
  // Any other character drops 706 from the result altogether.
  const bool has706 = header.kw706 == '1' || header.kw706 == '2';
  std::vector<HeaderValue> values;
  for (const HeaderField& from : LoadedFields(header, type))
    if (from.kwNo != field::Kw706.kwNo || has706) values.push_back(ValueOf(header, from));
  return values;
}

}  // namespace kvw1z
