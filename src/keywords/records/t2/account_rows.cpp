/*
 * Converts the account records of a row to 27309 and its linked details. A survey first finds the
 * last record of each kind, and the number of 28144 then decides whether the row is folded, loses
 * its 27309 or just has its 26749 linked.
 */
#include "keywords/records/t2/account_rows.h"

#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/groups.h"

namespace kvw1z {
namespace {

// The last record of each kind.
struct AccountRow {
  int count28144 = 0;
  std::optional<BodyRec> kw28144;
  std::optional<BodyRec> kw26749;
  std::optional<BodyRec> kw27309;  // with code 23
};

AccountRow Survey(const Walk& walk) {
  AccountRow row;
  for (BodyRec rec : walk) {
    if (rec.Kw() == 28144) {
      ++row.count28144;
      row.kw28144 = rec;
    }
    if (rec.Kw() == 26749) row.kw26749 = rec;
    if (rec.Kw() == 27309 && rec.Value() == 23) row.kw27309 = rec;
  }
  return row;
}

// `owner` becomes a 27309 with that text, and the row's 26749 is linked to it.
void Make27309(const AccountRow& row, BodyRec owner, std::string_view text) {
  if (row.kw26749) {
    // The text is copied into the detail before the 26749 is deleted.
    const Rec detail = {28673, row.kw26749->Text()};
    row.kw26749->Delete();
    InsertIntoLinkedGroup(owner, "", detail);
  }
  owner.Rewrite(27309, text);
}

void FoldSole28144(const AccountRow& row) {
  const auto code = NumberMap{{1, 23}, {2, 41}, {3, 42}}.Find(row.kw28144->CompanionCode());
  if (!code) return;
  row.kw28144->Delete();
  // Without a 27309 of code 23, the place of the deleted 28144 is rewritten as the 27309.
  // Companion 2, for example, gives "41".
  Make27309(row, row.kw27309.value_or(*row.kw28144), std::to_string(*code));
}

}  // namespace

void Recode27309ByAccountType(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // groupValue was set when the group began, so it is the same for all records of a row.
  if (reader.groupValue == 9 && rec.Value() == 4) rec.SetText("36");
  if (reader.groupValue == 5 && rec.Value() == 20) rec.Rewrite(28329, "20");
}

void Fold28144Into27309(KwRdr& reader) {
  const AccountRow row = Survey(RestOfRow(reader.Current()));
  if (row.count28144 == 1)
    FoldSole28144(row);
  else if (row.kw27309 && row.count28144 > 1)
    row.kw27309->Delete();
  else if (row.kw27309)
    Make27309(row, *row.kw27309, row.kw27309->Text());
}

}  // namespace kvw1z
