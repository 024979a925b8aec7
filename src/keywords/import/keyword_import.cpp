/*
 * Puts the entries of a request into the value store one at a time. An entry is first judged by
 * itself: whether its keyword is known, allowed in a plan, and its text storable. Placement then
 * finds its row, UpdateRow changes it, and the place is carried on for the entries after it. Order
 * therefore matters, and an entry that opens a row but is refused is recorded as a lost row, so
 * that its followers do not land in another one. The jurisdiction set is recomputed when an entry
 * may have changed it.
 */
#include "keywords/import/keyword_import.h"

#include <string>

#include "keywords/import/amounts_and_dates.h"
#include "keywords/import/cuts.h"
#include "keywords/import/keyword_traits.h"
#include "keywords/import/notices.h"
#include "keywords/import/relationships.h"
#include "keywords/import/row_update.h"
#include "keywords/rules/jurisdictions.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/notes.h"
#include "platform/kvwflat/value_text.h"
#include "sdk/session/responses.h"

namespace kvw1z {
namespace {

bool IsPermanent(int kwNo) {
  const StorageClass storage = AttrOf(FindKeywordIndex(kwNo)).Storage();
  return storage == StorageClass::kPermanent || storage == StorageClass::kLoadOnly;
}

// An instance is saved with the linking value that owns it.
bool IsPermanentInPlan(const Entry& entry) {
  return g_ClientCtx.plan != 0 && (IsPermanent(entry.kwNo) || IsPermanent(entry.linkKw));
}

// In a record, the first blank parts a value from its companion. A note's text is kept apart
// from its value, where no byte starts an annotation.
bool ReadsBackAsSent(const Entry& entry) {
  // The value "AB CD" with companion "1" would be read back as "AB" with companion "CD 1", so it
  // is refused.
  const ValueTexts& stored = entry.stored;
  const bool runsIntoCompanion =
      !stored.companion.empty() && stored.value.find(' ') != std::string::npos;
  const bool isNote = GetKeywordDisplayType(entry.kwIndex) == kTypeNote;
  return (isNote || !HasAnnotation(entry.text)) && !runsIntoCompanion;
}

// The entries after such a one count on the row or instance that it names.
bool OpensRow(const Entry& entry) {
  const bool opensByKeyword = IsGroupHeadKw(entry.kwIndex) || IsLinking(entry.kwIndex);
  // A keyword that opens rows does so only in column 0; a qualified entry does so in any column.
  return entry.IsQualified() || (opensByKeyword && entry.column == 0);
}

// Qualifiers create values, and a linking value that is deleted takes others with it.
bool FeedsThroughOthers(const Entry& entry) {
  return FeedsJurisdictionSet(entry.keyKw) || FeedsJurisdictionSet(entry.linkKw) ||
         (entry.Deletes() && IsLinking(entry.kwIndex));
}

}  // namespace

void KeywordImport::ApplyKeywords(const FM_XMLNode& keywords) {
  const std::vector<Entry> entries = ReadEntries(keywords);
  // Each step passes the entry together with all that follow it, so that Locate can look ahead.
  for (EntriesFrom rest = entries; !rest.empty(); rest = rest.subspan(1)) ApplyEntry(rest);
}

bool KeywordImport::ApplyAttachmentName(std::string_view specifier, std::string_view name) {
  // The entry skips the relationship handling of ApplyEntry. A false result makes the caller take
  // back the file it has just written.
  Entry entry = MakeEntry(specifier, name, true);
  entry.replacesMarked = true;
  if (!entry.IsRecognized()) {
    Refuse(entry, "Could not recognize KW ", " for attachment");
    return false;
  }
  if (IsPermanentInPlan(entry)) {
    Refuse(entry, "Cannot import permanent data KW ", " in a plan");
    return false;
  }
  return KwImportQualified({&entry, 1});
}

void KeywordImport::ApplyEntry(EntriesFrom entries) {
  const Entry& entry = entries.front();
  if (!entry.IsRecognized()) return Refuse(entry, "Could not recognize KW ", " in import");
  if (IsPermanentInPlan(entry))
    return Refuse(entry, "Cannot import permanent data KW ", " in a plan");
  if (GivesOnlyHeadAnotherRelationship(entry)) {
    // IsRefusedAsSent reports its own reason, so this message is added only when it found none,
    // and the entry gets one ERRMSG, not two.
    if (!IsRefusedAsSent(entry))
      ReportNotStored(response_, entry.specifier,
                      Quoted(entry.text) + " is not the relationship of a head without spouse");
    return;
  }
  if (NamesRelative(entry)) {
    if (!IsRefusedAsSent(entry)) SetRelationship(entry);
    return;
  }
  KwImportQualified(entries);
}

bool KeywordImport::KwImportQualified(EntriesFrom entries) {
  const Entry& entry = entries.front();
  // Both tests on the text come before Locate, so a text that cannot be stored is never given a
  // place.
  if (!ReadsBackAsSent(entry)) {
    Refuse(entry, "The text of KW ", " cannot be stored as it was sent");
    return false;
  }
  if (IsRefusedAsSent(entry)) return false;
  const RowUpdate::Outcome outcome = ApplyAt(entry, placement_.Locate(entries));
  if (outcome == RowUpdate::Outcome::kRefused) RefuseUnplaced(entry);
  // The flag starts out true, so the first entry that gets this far computes the set even if it
  // feeds nothing. Later ones do so only when they changed it, directly or through a qualifier or
  // deleted link.
  if (jurisdictionsAreStale_ || FeedsThroughOthers(entry)) ComputeJurisdictionSet();
  jurisdictionsAreStale_ = false;
  return outcome == RowUpdate::Outcome::kStored;
}

// kRefused when the entry has no place.
RowUpdate::Outcome KeywordImport::ApplyAt(const Entry& entry, const Site& site) {
  // Reported here and returned as kPassedOver; kRefused would make the caller add a second message
  // about placing it.
  if (site.status == Site::Status::kOutOfPlay) {
    PassOver(entry, site.why);
    DropEntry(entry);
    return RowUpdate::Outcome::kPassedOver;
  }
  if (!site) return RowUpdate::Outcome::kRefused;
  const RowUpdate update = UpdateRow(entry, site);
  if (update.outcome == RowUpdate::Outcome::kRefused) return update.outcome;
  if (update.outcome != RowUpdate::Outcome::kStored) PassOver(entry, update.why);
  if (update.outcome == RowUpdate::Outcome::kStored) ReportChanges(entry, *update.stored);
  // An entry that opens a row moves the place on even when its own value was passed over, because
  // the entries after it still belong to that row. Another entry does so only when it was stored.
  if (update.outcome == RowUpdate::Outcome::kStored || OpensRow(entry))
    placement_.Carry(update.pos);
  // Only marked here; KwImportQualified recomputes the set once, after the entry is done.
  if (FeedsJurisdictionSet(entry.kwNo) && !update.keepsJurisdictions) jurisdictionsAreStale_ = true;
  return update.outcome;
}

bool KeywordImport::IsRefusedAsSent(const Entry& entry) {
  const std::string why = WhyNotStored(entry.kwIndex, entry.stored);
  if (why.empty()) return false;
  ReportNotStored(response_, entry.specifier, why);
  DropEntry(entry);
  return true;
}

void KeywordImport::ReportChanges(const Entry& entry, const KwDataItem& stored) {
  // More than a report: the call also cuts the stored value. Without it the checks would read
  // characters that the save drops.
  if (const auto kept = KeepWhatTheSaveKeeps(entry, stored))
    ReportCut(response_, entry.specifier, *kept);
  if (GetKeywordDisplayType(entry.kwIndex) != kTypeNote) return;
  if (const std::string blanked = NoteBlankedCharacters(entry.text); !blanked.empty())
    ReportChanged(response_, entry.specifier, "with blanks for " + Quoted(blanked));
}

void KeywordImport::Refuse(const Entry& entry, std::string_view before, std::string_view after) {
  ReportXmlError(response_, std::string(before).append(entry.specifier).append(after));
  DropEntry(entry);
}

void KeywordImport::RefuseUnplaced(const Entry& entry) {
  // An entry whose row was lost is told so, since its own specifier is not at fault; otherwise the
  // placing itself failed.
  if (!placement_.FollowsLostRow(entry)) return Refuse(entry, "Could not place KW ", " in import");
  ReportNotStored(response_, entry.specifier, "the entry that opens its row was not stored");
  DropEntry(entry);
}

void KeywordImport::PassOver(const Entry& entry, std::string_view why) {
  if (!why.empty()) ReportPassedOver(response_, entry.specifier, why);
}

void KeywordImport::DropEntry(const Entry& entry) {
  // Other entries have no row of their own to lose, and the current place stays valid for what
  // follows them.
  if (OpensRow(entry)) placement_.LoseRow(entry.kwIndex);
}

}  // namespace kvw1z
