/*
 * Answers questions about keywords by index, from tables that Init loads once. Init has
 * KwListReader fill them, checks the links, and then works out group ranges and value types, so
 * that later lookups need not look at product or year. An index outside the list lands on
 * kNoKeyword, whose attributes are zero, and the code here leans on that at both ends of the list.
 */
#include "platform/kvwkw/kw_list.h"

#include <algorithm>
#include <initializer_list>

#include "platform/kvwflat/header_keywords.h"
#include "platform/kvwkw/kw_list_reader.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

bool IsAmong(int kwNo, std::initializer_list<int> numbers) {
  return std::find(numbers.begin(), numbers.end(), kwNo) != numbers.end();
}

ValueType DisplayTypeOf(const KwAttr& attr, ReturnType product, int taxYear) {
  // The first rule that fits wins. Keyword 28857, for instance, is an amount from tax year 2023
  // on, and in 2022 falls through to its stored bits.
  if (attr.DisplayBits() == ValueType{5} && attr.Kind() == kKindDisplay7) return ValueType{7};
  if (attr.kwNo == 27893 || (attr.kwNo == 28857 && taxYear >= 2023)) return kTypeAmount;
  if (product == RT_T5013 && IsAmong(attr.kwNo, {22010, 27326, 27327, 29061, 29062, 29089, 29095,
                                                 29096, 29127, 29130, 29131, 29141}))
    return kTypeAmount;
  return attr.DisplayBits();
}

ValueType DataTypeOf(const KwAttr& attr, ReturnType product, int taxYear) {
  if (attr.kwNo == 27841) return kTypeAmount;
  if (product == RT_T5013 && taxYear < 2014 && IsAmong(attr.kwNo, {29063, 29126, 29128}))
    return kTypeAmount;
  return attr.CompanionBits();
}

}  // namespace

bool NameComesBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return ToUpper(x) < ToUpper(y); });
}

const CKwList::Keyword CKwList::kNoKeyword;

bool CKwList::Init(const SysFileIn& file, ReturnType product, int taxYear) {
  Clear();
  // Set after Clear, which would reset them, and before the read, which needs the tax year for the
  // year mask.
  product_ = product;
  taxYear_ = taxYear;
  if (!KwListReader(file, *this).Read() || !LinksAreSound()) {
    Clear();
    return false;
  }
  FindGroups();
  for (Keyword& keyword : keywords_) {
    keyword.displayType = DisplayTypeOf(keyword.attr, product, taxYear);
    keyword.dataType = DataTypeOf(keyword.attr, product, taxYear);
  }
  return true;
}

// A link that led to a stored group could lead back to itself.
bool CKwList::LinksAreSound() const {
  // Link indices come unchecked from the file. One outside the list yields zero attributes and so
  // fails here.
  return std::all_of(links_.begin(), links_.end(), [this](const KwLink& link) {
    const KwAttr& linked = Attr(link.linkedFirstIndex);
    return Attr(link.linkingIndex).Has(kFlagLinking) && linked.InGroup() && !linked.HasStorage();
  });
}

// Index 0 is no keyword's, so no group reaches down to it.
void CKwList::FindGroups() {
  for (int first = 1, last = 1; first < Count(); first = ++last) {
    // A group is a run of neighbours with one group id. With ids 0, 3, 3, 0 at indices 1 to 4, the
    // range is 2 to 3 and the scan goes on at 4. Past the end the id is 0, which stops the run.
    if (!Attr(first).InGroup()) continue;
    while (Attr(last + 1).GroupId() == Attr(first).GroupId()) ++last;
    for (int i = first; i <= last; ++i) keywords_[i].group = {first, last};
    // Groups that end before the first data keyword, the linked ones, keep their range but stay
    // out of Groups().
    if (last >= firstDataIndex_) groups_.push_back({first, last});
  }
}

int CKwList::IsForName(std::string_view name) const {
  const auto found = std::partition_point(byName_.begin(), byName_.end(), [&](int kwIndex) {
    return NameComesBefore(KeyWord(kwIndex), name);
  });
  // The search yields the first name that does not come before the wanted one, which may be a
  // different name or the end.
  return found != byName_.end() && EqualsIgnoringCase(KeyWord(*found), name) ? *found : -1;
}

bool CKwList::UsesCodedCompanion(int kwIndex) const {
  const int kwNo = Attr(kwIndex).kwNo;
  if (DataType(kwIndex) == kTypeCode && kwNo != field::Relationship.kwNo) return true;
  // The range also takes in types 5 and 7, which have no name in ValueType.
  const bool isNumeric = DisplayType(kwIndex) >= 4 && DisplayType(kwIndex) <= 7;
  return DataType(kwIndex) != kTypeNone && isNumeric && !IsAmong(kwNo, {12849, 23210});
}

bool CKwList::IsGroupHead(int kwIndex) const {
  const KwAttr& attr = Attr(kwIndex);
  return attr.InGroup() && attr.HasStorage() && Attr(kwIndex - 1).GroupId() != attr.GroupId();
}

const KwLink* CKwList::Link(int kwIndex) const {
  for (const KwLink& link : links_)
    if (link.linkingIndex == kwIndex) return &link;
  return nullptr;
}

bool CKwList::AllowsCode(int kwIndex, int code) const {
  return Option(Attr(kwIndex).optionIndex, code).value_or(true);
}

bool CKwList::IsCalledForByCode(int kwIndex, int code) const {
  return Option(Attr(kwIndex).optionIndex, code).value_or(false);
}

bool CKwList::AllowsLinkSelector(int kwIndex, int selector) const {
  return Option(At(kwIndex).linkedOptionIndex, selector).value_or(true);
}

std::optional<bool> CKwList::Option(size_t optionIndex, int code) const {
  if (optionIndex == 0) return true;
  if (code < 1 || code > kMaxOptionCode) return std::nullopt;
  // Both the option index and the code count from 1, hence the 2. Index 10 with code 3 reads byte
  // 11.
  const size_t at = optionIndex + code - 2;
  return at < optionBytes_.size() ? std::optional(optionBytes_[at] != 0) : std::nullopt;
}

void CKwList::Require(int kwIndex, int level) {
  // Unlike the lookups, at() throws for a bad index, so the shared kNoKeyword is not touched.
  KwAttr& attr = keywords_.at(kwIndex).attr;
  // The level shares its word with the group id and must lie within 0 to 3. Group word 0x41 with
  // level 2 becomes 0x42, still group 1.
  attr.groupWord = (attr.groupWord & ~3) | level;
  attr.flags &= ~kFlagKeepsResults;
}

}  // namespace kvw1z
