/*
 * Rule actions that reshape the statement around the reader's current record. They look back for
 * the row's 12002 or ahead to the end of the instance, and then edit the body in place.
 */
#include "keywords/records/shared/statement_rules.h"

#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/walks.h"

namespace kvw1z {
namespace {

constexpr size_t kMaxKindText = 63;
constexpr Codes kAddressKeywords = {Between(13611, 13614), 14624};

// A 13575 other than 0 decides at once for 56. A 14205 ends the search with 64 if a 14473 of 2
// came before it, otherwise with 63. With neither, the answer is 64 or 56.
int KindOfInstance(BodyRec owner) {
  constexpr int kUsualKind = 56;
  std::optional<int> kind;
  for (BodyRec rec : RestOfInstance(owner)) {
    if (rec.Kw() == 13575 && rec.Value() != 0) return kUsualKind;
    if (rec.Kw() == 14205) return kind.value_or(63);
    if (rec.Kw() == 14473 && rec.Value() == 2) kind = 64;
  }
  return kind.value_or(kUsualKind);
}

}  // namespace

void MoveDetailToLinkedGroup(KwRdr& reader) {
  const BodyRec detail = reader.Current();
  const std::optional<BodyRec> statement = FindBackInGroup(detail, 12002);
  if (statement && statement->Value() == 7)
    WrapInLinkedGroup(detail.Kw() == 12004 ? 17067 : 17071)(reader);
}

void Renumber13584Ahead(KwRdr& reader) { RenumberAhead(RestOfInstance, {{13584, 16081}})(reader); }

void ReplaceTextWithKind(KwRdr& reader) {
  const BodyRec owner = reader.Current();
  owner.SetText(std::to_string(KindOfInstance(owner)));
}

void SplitKindAndText(KwRdr& reader) {
  const BodyRec owner = reader.Current();
  // Saved first, because ReplaceTextWithKind overwrites the text.
  const Rec text = {14840, owner.Text().substr(0, kMaxKindText)};
  Walk::While(owner.Next(), kCtlLinkedStart).Stop().InsertBefore({text});
  ReplaceTextWithKind(reader);
}

void MoveAddressToLinkedGroup(KwRdr& reader) {
  const Walk instance = ToLinkedEnd(reader.Current());
  // The linked group's end is the anchor for the insertion, so without one the address stays where
  // it is.
  if (instance.Stop().AtEnd()) return;
  const Recs address = instance.Take(kAddressKeywords);
  Recs moved = {{16420, address.empty() ? "2" : "1"}};
  // Handed over in reverse: 13611, 13612 go in as 13612, 13611.
  moved.insert(moved.end(), address.rbegin(), address.rend());
  instance.Stop().InsertBehind(LinkedGroup("101", moved));
}

}  // namespace kvw1z
