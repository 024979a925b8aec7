// Applies the keyword entries of an update request to the value store. This needs a session and a
// client context, but no family file; only notes need a member (keywords/store/notes.h).
#pragma once

#include <string_view>

#include "keywords/import/entry.h"
#include "keywords/import/placement.h"
#include "keywords/import/row_update.h"
#include "platform/kvwflat/xml_node.h"

namespace kvw1z {

// An entry that is refused, or that changes nothing where the host would expect a change, adds an
// ERRMSG to the response, and the others go on.
class KeywordImport {
 public:
  explicit KeywordImport(FM_XMLNode& response) : response_(response) {}

  // The children of a KEYWORDS element, in document order.
  void ApplyKeywords(const FM_XMLNode& keywords);
  // The name goes in as an inserted value, which replaces even a marked one. False when it was
  // not stored.
  bool ApplyAttachmentName(std::string_view specifier, std::string_view name);

 private:
  void ApplyEntry(EntriesFrom entries);
  bool KwImportQualified(EntriesFrom entries);  // true when the value was stored
  RowUpdate::Outcome ApplyAt(const Entry& entry, const Site& site);
  bool IsRefusedAsSent(const Entry& entry);  // says why
  void ReportChanges(const Entry& entry, const KwDataItem& stored);
  void Refuse(const Entry& entry, std::string_view before, std::string_view after);
  void RefuseUnplaced(const Entry& entry);                  // an entry that found no row
  void PassOver(const Entry& entry, std::string_view why);  // says nothing without a reason
  void DropEntry(const Entry& entry);

  FM_XMLNode& response_;
  Placement placement_;
  bool jurisdictionsAreStale_ = true;  // the defaults of the load are not in the set yet
};

}  // namespace kvw1z
