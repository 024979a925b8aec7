// What a partnership that files in Quebec must say of the parties of 25100.
#include <algorithm>

#include "checks/shared/filing_rows.h"
#include "checks/t5013/chk_t5013.h"
#include "keywords/store/client_facts.h"

namespace kvw1z {
namespace {

// A party of code 3 can take the place of one of code 2.
bool HasPartyFor23312() {
  const auto standsIn = [](const KwDataItem& party) {
    return party.Code() == 3 && IsOneOf(Row(party).Code(29173), {1, 3});
  };
  return KwHasCode(25100, 2) || std::ranges::any_of(Values(25100), standsIn);
}

// Code 1 of 23312 needs such a party. Each of its values is reported for each Quebec row.
void RequirePartyFor23312(Chk& chk) {
  if (HasPartyFor23312()) return;
  const size_t pairs =
      ValuesWithCode(kw::Jurisdiction, kQuebec).size() * ValuesWithCode(23312, 1).size();
  for (size_t posted = 0; posted < std::min(pairs, Chk::kListBCapacity); ++posted)
    chk.PostKw(kError1, 25100, 1191);
}

// Code 7 of a party's first 27313 needs a linked 29333.
void RequireDetailOf27313(Chk& chk, const KwDataItem& party) {
  const KwDataItem* owner = Row(party).First(27313);
  if (NodeCode(owner) == 7) chk.RequireInInstance(kError5, *owner, 29333);
}

}  // namespace

void ChkT5013::CheckCodes25100() {
  RequirePartyFor23312(*this);
  if (g_TaxYear < 2016 || !FilesInQuebec()) return;
  for (const KwDataItem& party : Values(25100)) RequireDetailOf27313(*this, party);
}

}  // namespace kvw1z
