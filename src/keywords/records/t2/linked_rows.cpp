/*
 * Turns flat records into linked instances, which stand between a start and an end mark behind
 * their owner. The new records are collected as copies while the old ones are still in place, and
 * then they replace the old stretch in one step or go in next to it. Some rules merge several rows
 * or split one by code, and others just move details into instances that exist already.
 */
#include "keywords/records/t2/linked_rows.h"

#include <map>
#include <utility>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/reader/groups.h"
#include "keywords/records/reader/texts.h"

namespace kvw1z {
namespace {

const NumberMap kDescriptionKws = {{21190, 26761}, {21210, 26762}, {21220, 26763}, {24220, 26764},
                                   {22320, 26765}, {22325, 26766}, {21340, 26767}, {21350, 26768},
                                   {21355, 26769}, {21357, 26770}, {21360, 26771}, {21365, 26772},
                                   {21367, 26773}};

// 21190 has lost its companion.
std::string DescriptionText(BodyRec rec) {
  if (rec.Kw() != 21190 || rec.Companion().empty()) return rec.Text();
  std::string value = CutAtCompanion(rec.Text());
  // The cut leaves the blank in front of the companion, so "12 5" first becomes "12 " and then
  // "12".
  value.pop_back();
  return value;
}

const NumberMap kKwsOf21609Rows = {{21601, 27937}, {21602, 27938}, {21603, 27939}, {21604, 27939},
                                   {21606, 27940}, {21607, 27941}, {21608, 27942}};

// 21603 and 21604 are one text now, and 21605 is gone.
Recs InstanceOf21609Row(const Walk& row) {
  Recs recs;
  int previousKw = 0;
  for (BodyRec rec : row) {
    // The texts are joined only when 21604 comes directly behind 21603. Otherwise 21604 gets a
    // 27939 of its own.
    if (rec.Kw() == 21604 && previousKw == 21603)
      recs.back().text += ' ' + rec.Text();
    else if (const auto kw = kKwsOf21609Rows.Find(rec.Kw()))
      recs.push_back({*kw, rec.Text()});
    // The mark follows the record made from 21601, which owns the instance, and the other texts of
    // the row go inside.
    if (rec.Kw() == 21601) recs.push_back({kCtlLinkedStart, "222"});
    previousKw = rec.Kw();
  }
  return recs + Recs{{kCtlLinkedEnd, ""}};
}

struct AmountsOf26958 {
  std::map<int, int> byCode;
  Recs ofSecondCode;  // these go only with the second amount of a pair
  Recs ofBothCodes;
};

Recs InstanceOfPair(AmountsOf26958& amounts, int firstCode) {
  // A missing code reads as 0 and is treated like an amount of 0. With 100 for code 1 and 50 for
  // code 4, pair 1 gets just a 27369 of 100, and pair 3 a 27370 of 50 with the records of the
  // second code.
  const int first = amounts.byCode[firstCode];
  const int second = amounts.byCode[firstCode + 1];
  Recs recs;
  if (first != 0) recs.push_back({27369, std::to_string(first)});
  if (second != 0) recs += Recs{{27370, std::to_string(second)}} + amounts.ofSecondCode;
  if (recs.empty()) return {};
  return Recs{{26958, std::to_string(firstCode)}} + LinkedGroup("143", recs + amounts.ofBothCodes);
}

Walk UpToNextInstance(BodyRec first) {
  return Walk::Until(first, {kCtlLinkedStart, kCtlGroupStart, kCtlGroupEnd});
}

}  // namespace

Action LinkRun(std::string groupId, Rec head, NumberMap newKws) {
  return [groupId = std::move(groupId), head = std::move(head),
          newKws = std::move(newKws)](KwRdr& reader) {
    Recs recs = {head};
    BodyRec rec = reader.Current();
    // The run ends at the first keyword that has no new number.
    for (; const auto kw = newKws.Find(rec.Kw()); rec = rec.Next())
      recs.push_back({*kw, rec.Text()});
    reader.Current().ReplaceUpTo(rec, LinkedGroup(groupId, recs));
  };
}

Action MoveBehindLinkedGroup(int kw) {
  return [kw](KwRdr& reader) {
    const BodyRec rec = reader.Current();
    if (const auto end = RestOfBody(rec).Find(kCtlLinkedEnd)) end->InsertBehind({{kw, rec.Text()}});
    rec.Delete();
  };
}

void MoveToDescriptionGroup(KwRdr& reader) {
  const BodyRec first = reader.Current();
  Recs recs = {{26760, "Description"}, {kCtlLinkedStart, ""}};
  for (BodyRec rec : Walk::Until(first, {kCtlGroupStart, kCtlGroupEnd})) {
    const std::optional<int> kw = kDescriptionKws.Find(rec.Kw());
    // Keywords that are still current keep their place in the row, even when the table knows them.
    if (!kw || IsCurrentKw(FindKeywordIndex(rec.Kw()))) continue;
    // The columns are taken before their amount is deleted, while they can still be found behind
    // it.
    recs += Recs{{*kw, DescriptionText(rec)}} + ColumnsOf(rec).Take();
    rec.Delete();
  }
  // The first record makes room for the whole group. The others were deleted in the loop.
  first.ReplaceUpTo(first.Next(), recs);
}

void LinkRowsOf21609(KwRdr& reader) {
  Recs instances;
  BodyRec head = reader.Current();
  BodyRec end = head;
  while (head.Kw() == 21609 && head.Value() == 1) {
    const Walk row = Walk::While(head.Next(), {Between(21601, 21608)});
    instances += InstanceOf21609Row(row);
    end = row.Stop();
    // The two steps pass the end mark of this row and the start mark of the next, so `head` is the
    // first record of the next row.
    head = end.Next().Next();
  }
  // The end mark of the last row joined is kept and now closes the one row that holds all
  // instances.
  reader.Current().Next().ReplaceUpTo(end, instances);
}

void LinkQuebecShareOf21730(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // With 900 and a column of 300 the share is 300, and without a column it is 900. The column goes
  // in either case, but the group is added just for Quebec.
  const BodyRec share = rec.Next().IsColumn() ? rec.Next() : rec;
  if (share != rec) share.Delete();
  if (reader.HoldsCode(kQuebecCode))
    share.InsertBehind(LinkedGroup("", {{27997, "1"}, {27290, share.Text()}}));
}

void LinkAmountOf26107(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // The amount has to be read before the text shrinks to the companion: "500 7" gives a 28428 of
  // 500 with code 1 and leaves "7".
  InsertIntoLinkedGroup(rec, "88", {28428, WithCodeBehind(FirstWord(rec.Text()), 1)});
  rec.SetText(rec.Companion());
}

void LinkAmountsOf26958(KwRdr& reader) {
  const BodyRec start = reader.Current().Next();
  if (start.Kw() != kCtlLinkedStart) return;
  // The three runs must come in this order, as each begins where the one before it stops.
  const Walk run26958 = Walk::While(start.Next(), 26958);
  const Walk run26959 = Walk::While(run26958.Stop(), 26959);
  const Walk run26960 = Walk::While(run26959.Stop(), 26960);
  AmountsOf26958 amounts = {{}, run26959.Copy(), run26960.Copy()};
  for (BodyRec rec : run26958) amounts.byCode[rec.CompanionCode()] = rec.Value();
  const BodyRec stop = run26960.Stop();
  // An end mark of the old instance is replaced along with its start mark. Without one, the record
  // at the stop is kept.
  start.ReplaceUpTo(stop.Kw() == kCtlLinkedEnd ? stop.Next() : stop,
                    InstanceOfPair(amounts, 1) + InstanceOfPair(amounts, 3));
}

void LinkDetailsOf27137(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const BodyRec first = Walk::While(rec.Next(), {27138, 27139}).Stop();
  const Walk details = Walk::While(first, {27140, 27141, 27142});
  // Without details there is no group, but 27137 still becomes 3. Its old value is used here,
  // before that happens.
  if (first != details.Stop())
    first.ReplaceUpTo(details.Stop(), Recs{{27872, rec.Value() == 1 ? "1" : "2"}} +
                                          LinkedGroup("224", details.Copy()));
  rec.SetText("3");
}

void Link27825(KwRdr& reader) {
  // The copy of 27825 inside the new group meets this test, which keeps it from being linked
  // again.
  if (reader.linkFirstKw == 29515) return;
  const BodyRec rec = reader.Current();
  rec.InsertBehind(LinkedGroup("", {{29515, "2"}, rec.Copy()}));
  rec.Delete();
}

void LinkDetailsOfSole28005(KwRdr& reader) {
  constexpr Codes kDetails = {28009, 28010, 28011};
  const Walk row = RestOfRow(reader.Current());
  // With several 28005 it would be open which of them owns the details, so the row stays as it is.
  if (row.Copy(28005).size() != 1) return;
  BodyRec rec = *row.Find(28005);
  // Details in front of the first instance have none to belong to and get a new one, at the place
  // of the first of them.
  if (const auto loose = UpToNextInstance(rec).Find(kDetails))
    rec = loose->InsertBefore(LinkedGroup("", UpToNextInstance(rec).Take(kDetails)));
  // An end mark does not stop this walk, so details behind it still move into the instance before
  // them, right behind its start mark. The loop ends at the next group mark.
  while ((rec = UpToNextInstance(rec).Stop()).Kw() == kCtlLinkedStart)
    rec = rec.InsertBehind(UpToNextInstance(rec.Next()).Take(kDetails));
}

}  // namespace kvw1z
