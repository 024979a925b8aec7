/*
 * Edits the records behind the current one in place, within its group, its run or the body. The
 * rules read amounts and codes through a Walk before they insert or take anything, since an edit
 * changes what a later walk meets. Several look for their own result first and leave the row alone
 * when it is there. Only the limit on rows of 14170 keeps a count in the reader from one call to
 * the next.
 */
#include "keywords/records/t1/row_edits.h"

#include <algorithm>

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/sums.h"
#include "keywords/records/reader/texts.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr Interval kOldColumns = Between(kCtlColumnBase, kCtlColumnBase + 18);

// Gives the place behind the new records.
BodyRec SpellOutYearsOf14530(BodyRec rec) {
  // Code 3 gives six records, 2003 down to 1999 and then 2004, and code 1 gives 2004 alone. The
  // code is read here, before the text changes.
  Recs years;
  if (rec.Value() == 3)
    for (int year = 2003; year >= 1999; --year) years.push_back({14611, Format("%d 12", year)});
  years.push_back({14611, "2004 12"});
  // Just the first character is replaced, so the code must have one digit, which the caller
  // ensures.
  rec.SetText(rec.Text().replace(0, 1, "8"));
  return rec.InsertBehind(years);
}

struct AmountAndColumn {
  double amount = 0;
  double column1 = 0;
};

// A later record overwrites an earlier one. Without column 1 the amount counts for both, and
// without the keyword both stay 0.
AmountAndColumn LastAmount(const Walk& row, int kw) {
  AmountAndColumn last;
  for (BodyRec rec : row)
    if (rec.Kw() == kw) last = {rec.Amount(), ColumnsOf(rec).Find(kColumn1).value_or(rec).Amount()};
  return last;
}

int CountWithValue(const Walk& walk, int kw, int value) {
  int count = 0;
  for (BodyRec rec : walk) count += rec.Kw() == kw && rec.Value() == value;
  return count;
}

}  // namespace

void CompleteRowOf7004(KwRdr& reader) {
  const int code = reader.Current().Value();
  BodyRec next = reader.Current().Next();
  // `next` moves past the new 14611, so that the test for 14520 sees the record behind them.
  if (code == 1 && next.Kw() == 14530 && IsOneOf(next.Value(), {1, 3}))
    next = SpellOutYearsOf14530(next);
  if (next.Kw() == 14520 && next.Next().Kw() == kCtlLinkedStart)
    next.InsertBehind({{14552, code == 3 ? "11" : "10"}});
}

void Derive14243(KwRdr& reader) {
  constexpr double kThreshold = 1200;
  const Walk row = RestOfGroup(reader.Current());
  if (row.Find(14243)) return;
  const AmountAndColumn gross = LastAmount(row, 12078);
  const AmountAndColumn less = LastAmount(row, 12930);
  // With 12078 at 2000 and 12930 at 500 with 900 in column 1, the amount is 1500 and column 1 is
  // 1100. One of them reaches 1200, so both are written.
  const double amount = std::max(gross.amount - less.amount, 0.0);
  const double column1 = std::max(gross.column1 - less.column1, 0.0);
  if (amount < kThreshold && column1 < kThreshold) return;
  const BodyRec behind = reader.Current().InsertBehind({{14243, FormatFixed(amount, 2)}});
  if (column1 != amount) behind.InsertBefore({{kColumn1, FormatFixed(column1, 2)}});
}

void Derive15947(KwRdr& reader) {
  const std::string code = reader.programVersion < 3001 ? " 1" : "";
  const BodyRec rec = reader.Current();
  const BodyRec next = rec.Next();
  if (next.Kw() == kColumn1)
    next.Rewrite(15947, next.Text() + code);
  else if (CountWithValue(RestOfGroup(rec), 14570, 1) != 0)
    ColumnsOf(next).Stop().InsertBefore({{15947, rec.Text() + code}});
}

void Derive14910(KwRdr& reader) {
  const BodyRec next = reader.Current().Next();
  if (next.Is({kOldColumns}))
    next.Renumber(14910);
  else if (next.Kw() != 14910)
    CopyBehind(14910)(reader);
}

// A run that ends in a deleted column or in its total has had its turn.
void Derive14902(KwRdr& reader) {
  const Walk run = Walk::While(reader.Current(), {14032, kOldColumns});
  const BodyRec end = run.Stop();
  if (end.Is({kCtlDeleted, 14902})) return;
  double total = 0;
  // An amount of 100 with columns 30 and 40, followed by a bare 50, gives 120. The columns have to
  // be there until this sum is done.
  for (BodyRec rec : run)
    if (rec.Kw() != 14032 || !rec.Next().Is({kOldColumns})) total += rec.Amount();
  run.Take({kOldColumns});
  end.InsertBefore({{14902, FormatFixed(total, 2)}});
}

Action SumRunAs(int code, const Codes& oldCodes) {
  return [=](KwRdr& reader) {
    const BodyRec rec = reader.Current();
    if (!oldCodes.Contains(rec.CompanionCode())) return;
    const double sum = rec.Amount() + TakeSum(RunBehind(rec), rec.Kw(), oldCodes).amount;
    rec.SetText(WithCodeBehind(FormatFixed(sum, 2), code));
  };
}

void AbsorbRowOf15739(KwRdr& reader) {
  const BodyRec slip = reader.Current();
  const Walk body = RestOfBody(slip.Start());
  const std::optional<BodyRec> head = body.Find(15739);
  // With no slip of type 37, or with several, the row stays where it is.
  if (!head || CountWithValue(body, kw::InvestmentSlip, 37) != 1) return;
  head->Delete();
  slip.InsertBehind(RestOfGroup(*head).Take());
}

void JoinRowsOf14150(KwRdr& reader) {
  constexpr int kGroupOf14150 = 130;
  for (BodyRec from = reader.Current();;) {
    const Walk row = RestOfGroup(from);
    row.Take({14150, Between(14152, 14154), Between(14156, 14159)});
    const BodyRec end = row.Stop();
    from = end.Next();
    if (from.Kw() != kCtlGroupStart || from.Value() != kGroupOf14150) return;
    // The end of this row and the start of the next go together, which leaves one pair of marks
    // around all the joined rows. The next pass then clears the details of the row just joined.
    end.Delete();
    from.Delete();
  }
}

void LimitRowsOf14170(KwRdrT1& reader) {
  // A bare row counts as one of the two as well, because the count rises before the row is looked
  // at.
  const bool isSurplus = ++reader.count14170 > 2;
  const bool isBare = !isSurplus && reader.Current().Next().Kw() == kCtlGroupEnd;
  if (isSurplus || isBare) reader.DropGroup();
  if (isBare) reader.DropRec();
}

void RemoveRepeatsIn14170(KwRdr& reader) {
  constexpr Codes kRowRecords = {kCtlGroupStart, kCtlGroupEnd, Between(14170, 14173)};
  const BodyRec first = reader.Current();
  // The group marks belong to the walk, so it spans several rows, up to the first record of
  // another kind.
  const Walk rows = Walk::While(first.Next(), kRowRecords);
  Recs kept = rows.Copy();
  std::erase_if(kept, [&](const Rec& rec) { return rec.kw == first.Kw(); });
  first.Next().ReplaceUpTo(rows.Stop(), kept);
}

}  // namespace kvw1z
