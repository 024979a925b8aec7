/*
 * Tests linked entities for identifiers that recur, for answers that lack their details, and for
 * numbers that do not match their keys. CheckEntities runs the rules in turn and hands each the
 * keywords of the return type from EntityKeywords. The searches for repeats index values through
 * Repeats, under keys folded to upper case, and then decide whether two equal values stand far
 * enough apart to clash.
 */
#include "checks/shared/reporting_entities.h"

#include "checks/shared/repeats.h"

namespace kvw1z {
namespace {

constexpr int kMsgRepeated = 256;

std::string UpperText(const KwDataItem& value) { return ToUpper(value.value); }

int RepeatMessageFor(const KwDataItem& value, const EntityKeywords& keywords) {
  return Instance(value).OwnerKwNo() == keywords.plainLink ? 248 : kMsgRepeated;
}

// A value equal to two of the filer's numbers is posted at for both, each time with the name of
// the keyword that holds the number.
void RefuseFilerNumbers(Chk& chk, const KwDataItem& value, int message, const Selection& numbers) {
  for (const KwDataItem& number : numbers)
    if (EqualsIgnoringCase(value.value, number.value))
      chk.PostNode(kError5, value, message, InLanguage(" and ", " et ") + NameOf(number.KwNo()));
}

// An identifier is not the filer's own, nor that of another entity that the same row links to.
void CheckIdentifier(Chk& chk, const EntityIdentifier& id, const EntityKeywords& keywords,
                     const Selection& filerNumbers) {
  const auto isLinked = [](const KwDataItem& value) { return Instance(value).IsLinked(); };
  // The owner's row is part of the key, so the same text under two different rows is no repeat.
  // Unlinked values are left out of the index, and Row(0) supplies the number where there is no
  // owner row.
  const Repeats repeats(Where(Values(id.kw), isLinked), [](const KwDataItem& value) {
    return std::pair(Instance(value).OwnerRow().value_or(Row(0)).No(), UpperText(value));
  });
  // This loop takes unlinked values too, so the comparison with the filer's numbers covers them as
  // well.
  for (const KwDataItem& value : Values(id.kw)) {
    if (id.differsFromFiler)
      RefuseFilerNumbers(chk, value, RepeatMessageFor(value, keywords), filerNumbers);
    // Unless the identifier has its own message, the other value's entity chooses it. When one
    // entity hangs on codedLink and its double on plainLink, the first gets 248 and the second
    // 256.
    for (const KwDataItem& other : repeats.Of(value))
      chk.PostNode(kError5, value,
                   id.messageForRepeat ? id.messageForRepeat : RepeatMessageFor(other, keywords));
  }
}

// Posts at a value once for every other that has its key and that `isApart` sets apart from it.
template <typename List, typename KeyOf, typename IsApart>
void RefuseRepeats(Chk& chk, const List& values, KeyOf keyOf, IsApart isApart, int message) {
  const Repeats repeats(values, keyOf);
  for (const KwDataItem& value : values)
    for (const KwDataItem& other : repeats.Of(value))
      if (isApart(value, other)) chk.PostNode(kError5, value, message);
}

bool Anywhere(const KwPos&, const KwPos&) { return true; }
bool InOtherRow(const KwPos& a, const KwPos& b) { return a.row != b.row; }
bool InOtherInstance(const KwPos& a, const KwPos& b) { return a.linkSlot != b.linkSlot; }

// The entities of code 9 differ in 30713, and so do those of code 10.
void RefuseRepeated30713(Chk& chk, int codedLink) {
  // An entity that hangs on another keyword gets 0, which takesPart then drops. Since the code is
  // also part of the key, the same text under code 9 and under code 10 does not clash.
  const auto linkCode = [&](const KwDataItem& value) {
    const Instance entity(value);
    return entity.OwnerKwNo() == codedLink ? ToInt(TextOf(entity.Owner())) : 0;
  };
  const auto takesPart = [&](const KwDataItem& value) { return IsOneOf(linkCode(value), {9, 10}); };
  const auto keyOf = [&](const KwDataItem& value) {
    return std::pair(linkCode(value), UpperText(value));
  };
  // Equal values within one instance belong to the same entity and are let pass.
  RefuseRepeats(chk, Where(Values(30713), takesPart), keyOf, InOtherInstance, kMsgRepeated);
}

// Only entities under plainLink are visited, and an answer other than 1 calls for nothing.
void RequireDetails(Chk& chk, const EntityKeywords& keywords) {
  for (const KwDataItem& link : Values(keywords.plainLink))
    for (const KwDataItem& answer : Instance(link).Values(keywords.question))
      if (answer.Number() == 1)
        for (const int kwNo : keywords.details) chk.RequireInInstance(kError5, answer, kwNo);
}

// The values of one triple in one entity.
struct NumberedKeys {
  // A reference to the value itself, needed later for posting, so a record must not outlive the
  // value it was made from.
  const KwDataItem& numberValue;
  int number;
  std::pair<std::string, std::string> keys;
};

// Only the main column counts: the combinations of all columns would run into millions.
std::vector<NumberedKeys> AllNumberedKeys(std::span<const EntityTriple> triples) {
  // There is one record for each combination: a first key with one second key and two numbers
  // gives two. A first key whose instance lacks the second key or the number gives none.
  std::vector<NumberedKeys> all;
  for (const EntityTriple& triple : triples)
    for (const KwDataItem& first : InMainColumn(Values(triple.firstKey)))
      for (const KwDataItem& second : InMainColumn(Instance(first).Values(triple.secondKey)))
        for (const KwDataItem& number : InMainColumn(Instance(first).Values(triple.number)))
          all.push_back({number, number.Number(), {UpperText(first), UpperText(second)}});
  return all;
}

// Over all the triples, equal keys have equal numbers and different keys have different ones.
void CheckNumbersOfKeys(Chk& chk, std::span<const EntityTriple> triples) {
  const std::vector<NumberedKeys> all = AllNumberedKeys(triples);
  // Every pair is met in both orders, so each side of a conflict gets its own finding. A record
  // met with itself agrees in number and keys and is passed over.
  for (const NumberedKeys& a : all)
    for (const NumberedKeys& b : all) {
      const bool isSameNumber = a.number == b.number;
      // Number 1 for keys A, B and again for A, C leads to 268; numbers 1 and 2 that both stand
      // for A, B lead to 255.
      if (isSameNumber == (a.keys == b.keys)) continue;
      // Two records from the same number keyword in the same instance are not held against each
      // other.
      if (a.numberValue.kwIndex != b.numberValue.kwIndex ||
          InOtherInstance(a.numberValue, b.numberValue))
        chk.PostNode(kWarning6, a.numberValue, isSameNumber ? 268 : 255);
    }
}

// Only the first row that calls for an entity is reported.
void RequireAnEntity(Chk& chk, const EntityKeywords& keywords) {
  const KwDataItem* head = KwFindCode(keywords.head, {1, 5, 8});
  // One value of `required` anywhere is enough; it need not stand in the row of this head.
  if (!head || KwExists(keywords.required)) return;
  const char* joint = InLanguage(keywords.englishJoint, keywords.frenchJoint);
  chk.Post(kWarning2, PosOf(keywords.head, head->row, head->subRow), kMsgRequired,
           NameOf(keywords.required) + joint + NameOf(keywords.codedLink));
}

}  // namespace

void CheckEntities(Chk& chk, const EntityKeywords& keywords, const Selection& filerNumbers) {
  if (g_TaxYear < 2021) return;
  for (const EntityIdentifier& id : keywords.identifiers)
    CheckIdentifier(chk, id, keywords, filerNumbers);
  // This keyword may not recur even within a row, whereas the two keywords compared with
  // InOtherRow below may.
  RefuseRepeats(chk, Values(keywords.uniqueInReturn), UpperText, Anywhere, kMsgRepeated);
  RefuseRepeated30713(chk, keywords.codedLink);
  for (const int kwNo : {26390, keywords.uniqueAmongEntities})
    RefuseRepeats(chk, Values(kwNo), UpperText, InOtherRow, 249);
  RequireDetails(chk, keywords);
  CheckNumbersOfKeys(chk, keywords.triples);
  RequireAnEntity(chk, keywords);
}

}  // namespace kvw1z
