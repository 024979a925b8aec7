// A template, put to the head of the sample family.
#include <optional>

#include "platform/os/numbers.h"
#include "support/keyword_values.h"
#include "support/office.h"

namespace kvw1z::fuzz {

void Run(const Input& input) {
  // Reading changes nothing, so one session serves as long as the heading stays.
  static std::optional<Office> office;
  if (!office || office->Type() != input.type || office->Year() != input.year) {
    office.reset();
    const std::string& family = SampleFamily(input.type);
    office.emplace(input.type, input.year).PutFamily(family);
  }
  const Reply reply = office->Read("1", Joined(input.lines));
  Require((reply.result == KVW1Z_S_OK) != reply.response.empty(), "only a success has a response");
  Require(office->FamilyBytes() == SampleFamily(input.type), "reading changes nothing");
}

Lines NewLines(Dice& dice, const Place& place) {
  if (dice.OneIn(10))
    return {dice.Pick({"</KEYWORDS><KEYWORDS>", "</KEYWORDS><KEYWORDS type='kwtag'>", "<KEYWORDS/>",
                       "<DIAGNOSTICS/>", "<![CDATA[<]]>", "<!-- -->", "&#233;", "<KW/>"})};
  const int kwNo = place.keywords.Attr(SomeKeywordIndex(dice, place)).kwNo;
  return {Format("<KW id='%s' tag='%s'/>", SomeSpecifier(dice, place, kwNo).c_str(),
                 dice.Pick({"Tag", "", "1 é", "a:b", "×", "&lt;"}))};
}

}  // namespace kvw1z::fuzz
