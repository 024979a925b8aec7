/*
 * Carries out one entry within the row its site gives. UpdateRow first gathers the main-column
 * values the entry is about, then lets the reasons for passing it over speak, and only after those
 * deletes or stores. The checks read the value table and leave it unchanged, so an entry passed
 * over costs the client nothing. The selected values are references into that table, which is why
 * positions are copied out before a removal.
 */
#include "keywords/import/row_update.h"

#include <algorithm>

#include "keywords/dictionary/code_lists.h"
#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/import/keyword_traits.h"
#include "keywords/import/occurrences.h"
#include "keywords/records/change_marks.h"
#include "keywords/rules/applicability.h"
#include "keywords/rules/gifi.h"
#include "keywords/rules/jurisdictions.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/notes.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/value_text.h"
#include "platform/os/numbers.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

using Outcome = RowUpdate::Outcome;

// Values past the 256th are not selected, so one deletion over every row reaches at most this many
// main values.
constexpr size_t kMaxNamedValues = 256;

RowUpdate PassedOver(const KwPos& pos, std::string_view why) {
  return {.outcome = Outcome::kPassedOver, .pos = pos, .why = why};
}

// The code that tells which of the row's values an entry is about; 0 for any of them.
int SelectingCode(const Entry& entry) {
  const int kwIndex = entry.kwIndex;
  if (entry.column != 0 || entry.Deletes()) return entry.code;
  // The one value is matched whatever its code, so an entry with another code replaces it.
  if (HoldsOneValue(kwIndex)) return 0;
  // With unique codes, an entry that adds is matched by its own code: a value that has it is
  // stored over, and a code that matches nothing gets a vacant sub-row.
  const bool addsCode =
      HoldsSeveralInRow(kwIndex) && HasUniqueCodes(kwIndex) && (entry.insert || IsLinking(kwIndex));
  return addsCode ? entry.OwnCode() : entry.code;
}

Selection NamedAmong(ValueList values, int code) {
  Selection named;
  for (const KwDataItem& item : values) {
    if (named.size() == kMaxNamedValues) break;
    if (IsNamedBy(item, code)) named.emplace_back(item);
  }
  return named;
}

// The main-column values that the entry is about.
Selection NamedValues(const Entry& entry, const Site& site) {
  if (site.subRow == 0)
    return NamedAmong(ValuesOfIndexInRow(entry.kwIndex, site.row), SelectingCode(entry));
  // A sub-row settled by the site overrides the code, and names one value or none.
  const KwDataItem* item = OccurrenceAt({entry.kwIndex, site.row, site.subRow});
  return item != nullptr ? Selection{*item} : Selection{};
}

KwPos InColumn(KwPos pos, int column) {
  pos.column = column;
  return pos;
}

bool IsProtected(const KwDataItem& main, const Entry& entry) {
  if (entry.replacesMarked) return false;
  // A marked main value protects its columns too, while a mark in one column protects only that
  // column from an entry for it.
  if (main.IsMarked() || entry.column == 0) return main.IsMarked();
  const KwDataItem* inColumn = OccurrenceAt(InColumn(main, entry.column));
  return inColumn != nullptr && inColumn->IsMarked();
}

// A column holds the share of one jurisdiction.
bool ColumnIsInPlay(int column) {
  return column == 0 || (column < 32 && HasJurisdictionBit(column));
}

// A deletion of a column that holds nothing leaves the client as it asks.
RowUpdate PassedOverColumn(const Entry& entry, const KwPos& pos) {
  const bool changesNothing = entry.Deletes() && OccurrenceAt(pos) == nullptr;
  return PassedOver(pos, changesNothing ? "" : "its column is outside the return's jurisdictions");
}

const KwDataItem* StandingSingleUseCode(const Entry& entry, int row) {
  const KwAttr& attr = AttrOf(entry.kwIndex);
  const CodeListEntry* listed = FindCodeListEntry(attr.codeList, entry.code);
  if (entry.code == 0 || listed == nullptr || !listed->IsSingleUse()) return nullptr;
  // Outside these two cases the search stays within the row, so the same code may stand once in
  // each row.
  const bool anywhere = attr.Kind() == kKindSingleUseAnywhere || LeadsRow(entry.kwIndex);
  return FindBySpecifierCode(
      anywhere ? ValuesOfIndex(entry.kwIndex) : ValuesOfIndexInRow(entry.kwIndex, row), entry.code);
}

// A main value takes its columns with it. False when a marked value stays.
bool Delete(const Entry& entry, const Selection& named) {
  // Positions are collected before anything is removed, as the removals change the table that the
  // selection refers to.
  std::vector<KwPos> doomed;
  bool keepsMarked = false;
  for (const KwDataItem& main : named) {
    if (IsProtected(main, entry)) {
      keepsMarked = true;
      continue;
    }
    // An entry for column 3 removes column 3 alone; one for column 0 runs from 0 to kMaxColumn.
    const int lastColumn = entry.column != 0 ? entry.column : kMaxColumn;
    for (int column = entry.column; column <= lastColumn; ++column)
      if (OccurrenceAt(InColumn(main, column))) doomed.push_back(InColumn(main, column));
  }
  MarkKeywordChanged(entry.kwIndex);
  for (const KwPos& pos : doomed) RemoveOccurrence(pos);
  return !keepsMarked;
}

// Without unique codes nothing tells a new value from those in the row, so an insertion takes a
// further sub-row even when it matched some.
bool InsertsSubRow(const Entry& entry) {
  return entry.insert && entry.column == 0 && HoldsSeveralInRow(entry.kwIndex) &&
         !HasUniqueCodes(entry.kwIndex);
}

// A column needs a main value to belong to.
void SetZeroMainValue(const Entry& entry, const KwPos& pos) {
  // For code 5 this gives value "0" with companion "5" where the companion is the code, else value
  // "5", with companion "0" if the keyword has a companion.
  ValueTexts zero = BareCode(entry.kwIndex, entry.code);
  const bool lacksAmount = entry.code != 0 && GetKeywordDataType(entry.kwIndex) != kTypeNone;
  if (lacksAmount && zero.companion.empty()) zero.companion = "0";
  if (entry.code == 0 && CompanionHoldsCode(entry.kwIndex)) zero.companion = kImpliedCode;
  KwSetOccurrence(InColumn(pos, 0), zero);
}

// The statement whose lines the row holds: the save goes by the last one before them.
int GifiScheduleOfRow(int row) {
  int schedule = 0;
  // Relies on statements coming in ascending rows: with statements in rows 1 and 40, row 25
  // belongs to the first. A row before them all gives 0.
  for (const KwDataItem& statement : ValuesOfIndex(FindKeywordIndex(kw::GifiStatement)))
    if (statement.row <= row) schedule = GifiScheduleOfStatement(statement.Code());
  return schedule;
}

// The save leaves out a total line that carries no mark, as it follows from the other lines.
bool IsUnsavedTotalLine(const Entry& entry, const KwPos& pos) {
  if (entry.kwNo != kw::GifiLine || entry.column != 0 || !IsT2OrT5013()) return false;
  const KwDataItem* old = OccurrenceAt(pos);
  if ((old != nullptr && old->HasAnnotations()) || entry.stored.value.starts_with(kMarkedByte))
    return false;
  return IsGifiTotalLine(ToInt(entry.stored.companion), GifiScheduleOfRow(pos.row));
}

RowUpdate StoreNote(const Entry& entry, const KwPos& pos) {
  const KwDataItem* old = OccurrenceAt(pos);
  const auto value = NoteSetText(entry.kwIndex, old != nullptr ? old->Number() : 0, entry.text);
  if (!value) return {Outcome::kRefused, pos};
  const KwDataItem& stored = KwSetOccurrence(pos, {*value});
  return {.outcome = Outcome::kStored, .pos = stored, .stored = &stored};
}

RowUpdate StoreValue(const Entry& entry, const KwPos& pos) {
  const KwDataItem* old = OccurrenceAt(pos);
  // Read before the store is changed, since the old value may be overwritten in place.
  const int oldCode = old != nullptr ? old->Code() : 0;
  const KwDataItem& stored = KwSetOccurrence(pos, entry.stored);
  // Storing code 5 over code 3 takes 3 away, so the jurisdictions cannot be taken as unchanged,
  // even if 5 is repeated elsewhere.
  const bool losesCode = oldCode != 0 && oldCode != stored.Code();
  return {.outcome = Outcome::kStored,
          .pos = stored,
          .keepsJurisdictions = !losesCode && RepeatsJurisdiction(stored),
          .stored = &stored};
}

RowUpdate Store(const Entry& entry, KwPos pos, bool hasMainValue) {
  if (entry.column > kMaxColumn) return {Outcome::kRefused, pos};
  // The sub-row is settled before the zero main value is set, so that the column lands beside it.
  if (!hasMainValue || InsertsSubRow(entry)) pos.subRow = VacantSubRow(pos.kwIndex, pos.row);
  if (!hasMainValue && entry.column != 0) SetZeroMainValue(entry, pos);
  if (GetKeywordDisplayType(entry.kwIndex) == kTypeNote) return StoreNote(entry, pos);
  return StoreValue(entry, pos);
}

}  // namespace

// Does not look at the site's status, and so counts on one that was found.
RowUpdate UpdateRow(const Entry& entry, const Site& site) {
  const Selection named = NamedValues(entry, site);
  // Sub-row 1 is provisional: Store picks a vacant one when no value was matched.
  const KwPos vacant{entry.kwIndex, site.row, 1, entry.column, site.linkSlot};
  const KwPos pos = named.empty() ? vacant : InColumn(named.front().get(), entry.column);
  const auto isProtected = [&](const KwDataItem& main) { return IsProtected(main, entry); };
  if (std::ranges::any_of(named, isProtected)) return PassedOver(pos, "the value there is marked");
  if (!ColumnIsInPlay(entry.column)) return PassedOverColumn(entry, pos);

  // Deletion comes ahead of the applicability check, so a value that no longer applies can still
  // be removed.
  if (entry.Deletes()) {
    const bool deletesAll =
        Delete(entry, site.everyRow ? NamedAmong(ValuesOfIndex(entry.kwIndex), entry.code) : named);
    return {.outcome = Outcome::kDeleted,
            .pos = vacant,
            .why = deletesAll ? "" : "a marked value in another row is kept"};
  }
  // Only a new value must apply; one that stands can still be changed.
  if (named.empty() && !PosIsApplicable(vacant)) return PassedOver(vacant, kDoesNotApply);
  if (const KwDataItem* standing = StandingSingleUseCode(entry, site.row))
    return PassedOver(*standing, "its code is used once and stands already");
  if (IsUnsavedTotalLine(entry, pos))
    return PassedOver(pos, "a GIFI total line follows from the other lines");
  return Store(entry, pos, !named.empty());
}

}  // namespace kvw1z
