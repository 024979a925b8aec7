// Keyword specifiers, by which a host names the place of a value:
//
//   [KEY(code)/][LINK(code)/]KEYWORD[(code)][:column]
#pragma once

#include <optional>
#include <string_view>

namespace kvw1z {

class CKwList;

// Keywords go by number. 0 means that the specifier does not give the field.
struct QualifiedKeyword_t {
  int keyKw = 0;  // the head of the table group whose row is meant
  int keyValue = 0;
  int linkKw = 0;  // the linking keyword whose value owns the instance meant
  int linkValue = 0;
  int kwNo = 0;
  int code = 0;
  int column = 0;

  bool operator==(const QualifiedKeyword_t&) const = default;
};

// Nothing when the text is no specifier, or names a keyword that the list lacks.
std::optional<QualifiedKeyword_t> ConvertExternalKeywordSpecifierStringToInternal(
    const CKwList& list, std::string_view specifier);

}  // namespace kvw1z
