// The rows of 22781, and the identifiers that are linked to them.
#include <algorithm>
#include <cstdint>
#include <map>

#include "checks/base/vocabulary.h"
#include "checks/t2/chk_t2.h"

namespace kvw1z {
namespace {

// The 28301 of a row add up to no more than 52; the one that passes the limit is reported.
void CheckTotal28301(Chk& chk, const Row& row) {
  int64_t total = 0;
  for (const KwDataItem& value : row.Values(28301)) {
    total += value.Number();
    if (total > 52) return chk.PostNode(kError5, value, 1164);
  }
}

bool IsIdentifier(std::string_view text) {
  return !text.empty() && text.size() <= 12 && std::ranges::all_of(text, IsLetterOrDigit);
}

void CheckIdentifiers(Chk& chk, const Instance& linked) {
  for (const int kwNo : {27919, 27926})
    for (const KwDataItem& identifier : linked.Values(kwNo))
      if (!IsIdentifier(identifier.value)) chk.PostNode(kWarning6, identifier, 128);
}

// Codes 7 to 10 pair with codes 19 to 22.
constexpr Codes kPairedCodes = {Between(7, 10), Between(19, 22)};
constexpr int PartnerOf(int code) { return code <= 10 ? code + 12 : code - 12; }

// Two rows of paired codes that share their 28300 do not both have 28309. Each reports the other.
void CheckPairedRows(Chk& chk) {
  const Selection heads = Where(Values(22781), [](const KwDataItem& head) {
    return kPairedCodes.Contains(head.Code()) && Row(head).Has(28300) && Row(head).Has(28309);
  });
  std::map<std::pair<int, std::string_view>, Selection> byCodeAndText;
  for (const KwDataItem& head : heads)
    byCodeAndText[{head.Code(), Row(head).Text(28300)}].emplace_back(*Row(head).First(28300));
  for (const KwDataItem& head : heads)
    for (const KwDataItem& twin : byCodeAndText[{PartnerOf(head.Code()), Row(head).Text(28300)}])
      if (twin.row != head.row) chk.PostNode(kError5, twin, 814);
}

}  // namespace

void ChkT2::CheckTables28300() {
  for (const KwDataItem& head : Values(22781)) {
    CheckTotal28301(*this, Row(head));
    if (IsOneOf(head.Code(), {17, 18}) && g_TaxYear >= 2019)
      CheckIdentifiers(*this, Instance(head));
  }
  if (g_TaxYear >= 2022) CheckPairedRows(*this);
}

}  // namespace kvw1z
