/*
 * Decides whether keywords apply by looking through linked instances: what the links of a row lead
 * to, or what the siblings of an instance already hold. LinkedFrom is the base for this. It goes
 * from a value back to its owner and compares rows, so callers need not know which keyword on the
 * row holds the link. Several rules use it to let a keyword stand in only one of a set of
 * instances.
 */
#include <bitset>

#include "keywords/rules/by_keyword/tables.h"
#include "platform/os/ascii.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// The keyword's values in the instances that the row's linking values own.
Selection LinkedFrom(const Row& row, int kwNo) {
  // Compares the owner's row number alone; IsLinkedBeside adds the sub-row where a row has several
  // owners.
  return Where(Values(kwNo),
               [&](const KwDataItem& value) { return OwnerPos(value).row == row.No(); });
}

bool LinksTo(const Row& row, int kwNo) { return !LinkedFrom(row, kwNo).empty(); }

bool LinksToCode(const Row& row, int kwNo, int code) {
  return AnyOf(LinkedFrom(row, kwNo),
               [&](const KwDataItem& value) { return value.Code() == code; });
}

// The keyword has a value in an instance whose owner shares the position's row and sub-row.
bool IsLinkedBeside(const KwPos& pos, int kwNo) {
  return AnyOf(LinkedFrom(Row(pos), kwNo),
               [&](const KwDataItem& value) { return OwnerPos(value).subRow == pos.subRow; });
}

bool LinksTo13628Or13627(const Row& row) {
  return LinksTo(row, 13628) || LinksToCode(row, 13627, 3);
}

bool Applies12475(const Here& at) {
  // From 1996 a row without 12742 passes this part, but before that the code has to be 4 or 6.
  const bool codeAllows = g_TaxYear >= 1996 ? !HasOtherCode(at.row, 12742, {2, 4, 6, 7})
                                            : IsOneOf(at.row.Code(12742), {4, 6});
  return codeAllows && (g_TaxYear < 2005 || LinksTo13628Or13627(at.row));
}

// No further 13414 once its instances hold all of the codes 1 to 12, or code 13.
bool Applies13414(const Here& at) {
  std::bitset<12> seen;
  for (const KwDataItem& value : Values(13416)) {
    // Instances owned through another keyword do not count towards the set.
    if (OwnerPos(value).kwIndex != at.pos.kwIndex) continue;
    if (value.Code() == 13) return false;
    // Code 1 goes to bit 0 and code 12 to bit 11. The range test keeps other codes out, since
    // set() throws for a position beyond the last bit.
    if (Between(1, 12).Contains(value.Code())) seen.set(value.Code() - 1);
  }
  return !seen.all();
}

bool Applies14580(const Here& at) {
  if (g_ReturnType != RT_T3 || Row(1).HasCode(kw::TrustProvince, 2)) return true;
  return at.ownerRow.HasCode(12521, 1) || LinksToCode(at.ownerRow, 13613, 1);
}

// Text of six characters or fewer has no year and is not counted as a date. Day comes from the
// leading number and month from offset 3, so 30 December gives true and 31 December false.
bool IsDateOtherThanDecember31(const KwDataItem& date) {
  return date.value.size() > 6 && (date.Number() != 31 || ToInt(Slice(date.value, 3)) != 12);
}

// A single linked 13621 with another date is enough to refuse. A filled 12742 has to be 7, an
// empty one does no harm.
bool Applies14601(const Here& at) {
  if (AnyOf(LinkedFrom(at.row, 13621), IsDateOtherThanDecember31)) return false;
  if (!at.row.Text(12742).empty() && at.row.Number(12742) != 7) return false;
  return LinksTo13628Or13627(at.row);
}

// Of the values of 27540 with code 5, one alone may have these lines.
bool Applies27564(const Here& at) {
  const KwDataItem* own = FirstOf(ValuesBeside(at.owner, 27540));
  // The value's own entry is recognised by its address, so both sides must refer to the stored
  // items and not to copies.
  return NodeCode(own) != 5 || !AnyOf(ValuesWithCode(27540, 5), [&](const KwDataItem& other) {
           return &other != own && !other.value.empty() &&
                  (IsLinkedBeside(other, 27564) || IsLinkedBeside(other, 27565) ||
                   IsLinkedBeside(other, 27567));
         });
}

// Limits each owning value to one 27577 of its own, without regard to other values. Reading
// own->value relies on NodeCode giving neither 14 nor 15 for a null pointer.
bool Applies27577(const Here& at) {
  const KwDataItem* own = FirstOf(ValuesBeside(at.owner, 27540));
  return !IsOneOf(NodeCode(own), {14, 15}) || own->value.empty() || !IsLinkedBeside(*own, 27577);
}

// Of the instances of one linking keyword, one alone may have 29501.
bool Has29501InSibling(const Here& at, int linkingKw) {
  return at.instance.Has(linkingKw) && AnyOf(Values(linkingKw), [&](const KwDataItem& link) {
           return link.linkSlot != at.pos.linkSlot && Instance(link).Has(29501);
         });
}

bool Applies29501(const Here& at) {
  return !Has29501InSibling(at, 29500) && !Has29501InSibling(at, 29508) &&
         !Has29501InSibling(at, 29509);
}

bool TrustFilesInQuebec() {
  const int province = KwCode(kw::TrustProvince);
  return province == 2 || (province == 19 && KwHasCode(30305, 2)) || KwHasCode(12521, 1) ||
         KwHasCode(12489, 2);
}

bool Applies30383(const Here& at) {
  if (at.row.HasCode(30382, 2)) return true;
  return (LinksTo(at.row, 30226) || LinksTo(at.row, 30263)) && TrustFilesInQuebec();
}

// A 13635 on the row is required in all years. Before 2022 the code is read in the instance of
// that first link; from 2022 it is the first 13613 in any instance linked from the row.
bool Applies30705(const Here& at) {
  const KwDataItem* link = at.row.First(13635);
  if (!link) return false;
  if (g_TaxYear < 2022) return Instance(*link).Code(13613) == 1;
  const Selection linked = LinkedFrom(at.row, 13613);
  // front() is undefined on an empty selection, hence the test before it.
  return !linked.empty() && linked.front().get().Code() == 1;
}

constexpr KeywordRule kRules[] = {
    {{12475}, Applies12475},
    {{13414}, Applies13414},
    {{14580}, Applies14580},
    {{14601}, Applies14601},
    {{17100, 17101, 17102, 17103},
     [](const Here& at) {
       return at.ownerRow.Code(12002) == 7 && LinksToCode(at.ownerRow, 17075, 1);
     }},
    {{27564, 27565, 27567}, Applies27564},
    {{27577}, Applies27577},
    {{29501}, Applies29501},
    {{30383, 30384, 30803, 30884}, Applies30383},
    {{30705}, Applies30705},
};

}  // namespace

KeywordRules InstanceRules() { return kRules; }

}  // namespace kvw1z
