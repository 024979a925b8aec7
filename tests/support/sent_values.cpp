/*
 * Fills the value store for tests by running entries through the keyword import, then adds by hand
 * the states that a request cannot express. FillStore imports into a cleared store, checks that
 * entries left their values, plants the rest, and only then derives the jurisdictions and the
 * return period. IsTakenAfter builds on it and imports a longer list to see whether the last entry
 * adds a value. The store and g_ClientCtx are global, so each import replaces what the one before
 * it left.
 */
#include "support/sent_values.h"

#include <gtest/gtest.h>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/import/keyword_import.h"
#include "keywords/records/return_period.h"
#include "keywords/rules/jurisdictions.h"
#include "keywords/store/client_ctx.h"
#include "keywords/store/queries.h"
#include "keywords/store/value_table.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// A Sent made from a kind and a place has no specifier, which is how planted values are told from
// entries.
bool IsEntry(const Sent& sent) { return !sent.specifier.empty(); }

Sent AsInserted(Sent sent) {
  sent.kind = Sent::Kind::kInserted;
  return sent;
}

FM_XMLNode RequestOf(const std::vector<Sent>& values) {
  FM_XMLNode keywords("KEYWORDS");
  for (const Sent& sent : values) {
    if (!IsEntry(sent)) continue;
    FM_XMLNode& entry = keywords.MakeChildEnd("KW", sent.text).SetAttrib("id", sent.specifier);
    if (sent.kind == Sent::Kind::kInserted) entry.SetAttrib("insert", "true");
  }
  return keywords;
}

// The client is the family's head, unless the values give it another relationship: then it is
// a member of the head's family, as only such a one can hold it.
int MemberOf(const FM_XMLNode& keywords) {
  for (const Entry& entry : ReadEntries(keywords))
    if (entry.kwNo == kw::Relationship && ToInt(entry.text) > 1) return 2;
  return 1;
}

// Into an empty store; the texts of the response's ERRMSGs.
std::vector<std::string> Import(const FM_XMLNode& keywords) {
  // Both are cleared first, so no value or context of an earlier import can affect this one.
  KwTableClear();
  ClientCtxReset();
  // The context must be in place before the import runs. A Relationship of 2 gives memberId 2
  // beside headId 1; without one, both are 1.
  g_ClientCtx = {
      .familyFileId = 1, .memberId = MemberOf(keywords), .headId = 1, .memberClass = ROLE_HH};
  FM_XMLNode response("IMPORT_RESPONSE");
  KeywordImport(response).ApplyKeywords(keywords);
  std::vector<std::string> errors;
  for (const FM_XMLNode& error : response.Children()) errors.push_back(error.GetData());
  return errors;
}

// A stored value is created here, but marking or querying needs a value already at that place,
// from an entry or from a Stored earlier in the list. A failed assertion ends only this call, and
// the caller goes on with the next value.
void Plant(const Sent& sent) {
  KwPos pos = PosOf(sent.place.kw, sent.place.row, sent.place.subRow);
  pos.column = sent.place.column;
  ASSERT_GT(pos.kwIndex, 0) << sent.place.kw << " is not in the dictionary";
  if (sent.kind == Sent::Kind::kStored) KwReplace(KwNewItem(pos, sent.text, sent.companion));
  const KwDataItem* value = KwNodeAtPos(pos);
  ASSERT_NE(value, nullptr) << sent.place.kw << " has no value there";
  if (sent.kind == Sent::Kind::kMarked) KwEdit(*value).state = ValueState::kMarked;
  if (sent.kind == Sent::Kind::kQueried) KwEdit(*value).questionMark = true;
}

}  // namespace

Sent New(int kw, const char* text) { return AsInserted({kw, text}); }
Sent New(const char* specifier, const char* text) { return AsInserted({specifier, text}); }

Sent Stored(Place place, const char* text, const char* companion) {
  Sent sent(Sent::Kind::kStored, place);
  sent.text = text;
  sent.companion = companion;
  return sent;
}

Sent Marked(Place place) { return {Sent::Kind::kMarked, place}; }
Sent Queried(Place place) { return {Sent::Kind::kQueried, place}; }

void FillStore(const std::vector<Sent>& values) {
  const FM_XMLNode keywords = RequestOf(values);
  for (const std::string& error : Import(keywords)) ADD_FAILURE() << error;
  // An entry that deletes is excused, since it is meant to leave no value.
  for (const Entry& entry : ReadEntries(keywords))
    EXPECT_TRUE(entry.Deletes() || KwExists(entry.kwNo)) << entry.specifier << " was not stored";
  for (const Sent& sent : values)
    if (!IsEntry(sent)) Plant(sent);
  // These two come last so that they see the planted values as well as the imported ones.
  ComputeJurisdictionSet();
  DeriveReturnPeriod();
}

bool IsTakenAfter(std::vector<Sent> entries, const Sent& last) {
  const int kwNo = MakeEntry(last.specifier, last.text, false).kwNo;
  FillStore(entries);
  // If the entries leave one value of the keyword and the last one opens a new row, the count goes
  // from 1 to 2 and it was taken. An entry that merely overwrites leaves the count at 1, so it
  // does not count as taken.
  const size_t before = Values(kwNo).size();
  entries.push_back(last);
  // Import clears the store, so the whole list is sent again and not just the last entry.
  // RequestOf leaves out planted values, so this round holds entries alone.
  const std::vector<std::string> errors = Import(RequestOf(entries));
  const bool isTaken = Values(kwNo).size() > before;
  // The host hears of an entry that was passed over, and only of that.
  const std::string passedOver = "Passed over KW " + last.specifier + ": ";
  if (isTaken) {
    EXPECT_TRUE(errors.empty()) << errors.front();
  } else {
    EXPECT_TRUE(errors.size() == 1 && errors[0].starts_with(passedOver))
        << last.specifier << " was passed over without a word, or with more";
  }
  return isTaken;
}

}  // namespace kvw1z
