/*
 * Answers the same questions as the keyword queries, but within one row or one linked instance. A
 * scope is a kind and a number, which is a row number or a link slot; Values narrows a keyword's
 * list by it, and the other questions build on that list. Instance looks its slot up on each call,
 * so its answers follow later changes to the slot.
 */
#include "keywords/store/scopes.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/link_slots.h"
#include "keywords/store/value_table.h"
#include "platform/os/numbers.h"
#include "sdk/text/dates.h"

namespace kvw1z {
namespace {

// An instance has one row of its group to itself, so its values stand together.
ValueList ValuesWithLinkSlot(int kwIndex, int linkSlot) {
  const KwLinkSlot* slot = KwLinkSlotAt(linkSlot);
  const bool isInLinkedGroup = slot && !AttrOf(kwIndex).HasStorage();
  // A keyword of the linked group is searched only in the row that the slot has recorded. A
  // keyword with storage, or a slot not in use, means searching all values of the keyword.
  const ValueList values =
      isInLinkedGroup ? ValuesOfIndexInRow(kwIndex, slot->linkedRow) : ValuesOfIndex(kwIndex);
  const auto carriesSlot = [&](const KwDataItem& value) { return value.linkSlot == linkSlot; };
  const auto first = std::ranges::find_if(values, carriesSlot);
  // Takes the first unbroken run: for values with slots 3, 5, 5, 2, slot 5 gives the middle two. A
  // further value behind a gap would be left out. Without a match the list is empty.
  return {first, std::find_if_not(first, values.end(), carriesSlot)};
}

}  // namespace

ValueList Scope::Values(int kwNo) const {
  const int kwIndex = FindKeywordIndex(kwNo);
  return kind_ == Kind::kRow ? ValuesOfIndexInRow(kwIndex, id_) : ValuesWithLinkSlot(kwIndex, id_);
}

ValueList Scope::ValuesToSearch(int kwNo) const {
  // Row 0 widens searches by code or companion to the whole keyword, while Has, First and Sum stay
  // within the row. The namespace must be written out, as plain Values means the method here.
  return kind_ == Kind::kRow && id_ == 0 ? kvw1z::Values(kwNo) : Values(kwNo);
}

Selection Scope::ValuesWithCode(int kwNo, const Codes& codes) const {
  return WithCode(ValuesToSearch(kwNo), codes);
}

bool Scope::Has(int kwNo) const { return !Values(kwNo).empty(); }

bool Scope::HasAny(std::initializer_list<int> kwNos) const {
  return std::ranges::any_of(kwNos, [this](int kwNo) { return Has(kwNo); });
}

const KwDataItem* Scope::First(int kwNo) const { return FirstOf(Values(kwNo)); }
std::string_view Scope::Text(int kwNo) const { return TextOf(First(kwNo)); }
int Scope::Number(int kwNo) const { return ToInt(Text(kwNo)); }
double Scope::Amount(int kwNo) const { return ToDouble(Text(kwNo)); }
int Scope::Code(int kwNo) const { return NodeCode(First(kwNo)); }
int Scope::Day(int kwNo) const { return DateTextToDayNumber(Text(kwNo)); }

const KwDataItem* Scope::FindCode(int kwNo, const Codes& codes) const {
  return kvw1z::FindCode(ValuesToSearch(kwNo), codes);
}

bool Scope::HasCode(int kwNo, const Codes& codes) const { return FindCode(kwNo, codes) != nullptr; }

double Scope::Sum(int kwNo) const { return SumOf(Values(kwNo)); }

double Scope::SumCodes(int kwNo, const Codes& codes) const {
  return SumOfCodes(ValuesToSearch(kwNo), codes);
}

double Row::SumSubRow(int kwNo, int subRow) const {
  return SumWhere(Values(kwNo), [&](const KwDataItem& value) { return value.subRow == subRow; });
}

std::vector<Row> RowsOf(int kwNo) {
  std::vector<Row> rows;
  for (const KwDataItem& value : Values(kwNo))
    if (rows.empty() || rows.back().No() != value.row) rows.emplace_back(value);
  return rows;
}

bool Instance::IsLinked() const { return KwLinkSlotAt(Id()) != nullptr; }

const KwDataItem* Instance::Owner() const {
  const KwLinkSlot* slot = KwLinkSlotAt(Id());
  // A slot in use can still give null, when no value stands at the owner's position.
  return slot ? KwNodeAtPos(slot->owner) : nullptr;
}

std::optional<Row> Instance::OwnerRow() const {
  const KwLinkSlot* slot = KwLinkSlotAt(Id());
  // The row comes from the recorded position, so it is given even if the linking value itself is
  // not stored.
  return slot ? std::optional(Row(slot->owner)) : std::nullopt;
}

int Instance::OwnerKwNo() const {
  const KwLinkSlot* slot = KwLinkSlotAt(Id());
  return slot ? AttrOf(slot->owner.kwIndex).kwNo : 0;
}

int Instance::LinkedRow() const {
  const KwLinkSlot* slot = KwLinkSlotAt(Id());
  return slot ? slot->linkedRow : 0;
}

KwPos Instance::PosOf(int kwNo) const {
  // Until KwLinkSlotSetRow has recorded a row for the instance, this position has row 0.
  return {.kwIndex = FindKeywordIndex(kwNo), .row = LinkedRow(), .linkSlot = Id()};
}

}  // namespace kvw1z
