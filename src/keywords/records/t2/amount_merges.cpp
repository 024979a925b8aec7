/*
 * Adds up the amounts of neighbouring records and leaves one record, or a few, in their place. The
 * rules find the bounds of a run before they take records from it, because a taken record no
 * longer counts as part of the run. Sums come with a count where a sum of 0 has to be told from no
 * record at all.
 */
#include "keywords/records/t2/amount_merges.h"

#include <cstdint>
#include <utility>

#include "keywords/dictionary/dictionary.h"
#include "keywords/records/reader/sums.h"
#include "keywords/records/reader/texts.h"
#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

constexpr Codes kSummedColumns = {9951, 9958, 9961, 9962};

// A body holds too few records for a sum of ints to leave the range of int64_t.
std::string GrossedUp(double sum) { return std::to_string(static_cast<int64_t>(sum / 0.75 + 0.5)); }

// A run of one record gives that record itself.
BodyRec LastOfRun(BodyRec first) {
  BodyRec last = first;
  for (BodyRec rec : RunBehind(first)) last = rec;
  return last;
}

RecSum SumOfCodes(const Walk& run, const Codes& codes) {
  RecSum sum;
  for (BodyRec rec : run) {
    if (!codes.Contains(rec.CompanionCode())) continue;
    sum.value += rec.Value();
    ++sum.count;
  }
  return sum;
}

Recs TotalWithColumn(const Walk& run, int code, const Codes& columnCodes) {
  const int64_t total = SumOfCodes(run, code).value;
  const RecSum column = SumOfCodes(run, columnCodes);
  Recs recs;
  // A column needs an amount in front of it. With no amount of code 1 but 40 in its column codes,
  // the result is a 27075 of 0 with code 1 and then the column 40.
  if (total != 0 || column.count != 0)
    recs.push_back({27075, WithCodeBehind(std::to_string(total), code)});
  if (column.count != 0) recs.push_back({kCtlColumnBase + 1, std::to_string(column.value)});
  return recs;
}

// Gives the code of the next 26159 when that follows the instance of `rec`, and else `code`.
int JoinNextInstance(BodyRec rec, int code, const Codes& pair) {
  const Walk instance =
      Walk::While(rec.Next().Next(), {kCtlLinkedStart, kCtlLinkedEnd, 26164, 26165});
  const BodyRec next = instance.Stop();
  instance.Take({kCtlLinkedStart, kCtlLinkedEnd});
  if (next.Kw() != rec.Kw()) return code;
  if (pair.Contains(next.Value())) {
    // The second head goes together with the mark behind it, so that its details follow those of
    // the first in the same instance.
    next.Delete();
    next.Next().Delete();
  }
  return next.Value();
}

}  // namespace

Action MergeGrossedUp(int newKw, int code) {
  return [=](KwRdr& reader) {
    // Without the new keyword in the dictionary, the run stays as it is.
    if (FindKeywordIndex(newKw) < 0) return;
    ColumnSums sums;
    BodyRec rec = reader.Current();
    while (rec.Kw() == reader.Current().Kw()) {
      // Each amount may have columns of its own, which are summed by column and skipped to reach
      // the next amount.
      const Walk columns = Walk::While(rec.Next(), kSummedColumns);
      sums.Add(rec, columns, &BodyRec::Value);
      rec = columns.Stop();
    }
    // The sums are rounded, not the single amounts: three times 10 gives 30 and so 40, while
    // rounding each would give 13 three times, or 39.
    Recs merged = sums.ToRecs(newKw, GrossedUp);
    if (code != 0) merged.front().text = WithCodeBehind(merged.front().text, code);
    reader.Current().ReplaceUpTo(rec, merged);
  };
}

void MergeEqualCodesOfInstance(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  const RecSum others = TakeSum(RestOfInstance(rec), rec.Kw(), rec.CompanionCode());
  // Without another record of this code the text stays untouched. With "100 5" and "50 5" it
  // becomes "150 5".
  if (others.count != 0)
    rec.SetText(std::to_string(rec.Value() + others.value) + ' ' + rec.Companion());
}

Action MergeCodeInto(int oldCode, int newCode) {
  return [=](KwRdr& reader) {
    const BodyRec rec = reader.Current();
    const RecSum others = TakeSum(RunBehind(rec), rec.Kw(), {oldCode, newCode});
    // A sole record that has the new code already keeps its text.
    if (others.count != 0 || rec.CompanionCode() == oldCode)
      rec.SetText(WithCodeBehind(std::to_string(rec.Value() + others.value), newCode));
  };
}

Action MoveTotalOfCodeTo(int kw) {
  return [kw](KwRdr& reader) {
    const BodyRec rec = reader.Current();
    // The end of the run is found first, because TakeSum takes the current record too and would
    // break the run.
    const BodyRec last = LastOfRun(rec);
    const RecSum total = TakeSum(Walk::While(rec, rec.Kw()), rec.Kw(), rec.CompanionCode());
    last.InsertBehind({{kw, WithCodeBehind(FormatFixed(total.amount, 2), 999)}});
  };
}

void ReplaceRunWithTotal(KwRdr& reader) {
  const BodyRec rec = reader.Current();
  // The keyword is kept here, since the record loses it when the sum is taken.
  const int kw = rec.Kw();
  const BodyRec last = LastOfRun(rec);
  const double total = TakeSum(Walk::While(rec, kw), kw).amount;
  if (total != 0) last.Rewrite(kw, FormatFixed(total, 0));
}

void MergeCodesOf26106(KwRdr& reader) {
  const Walk run = Walk::While(reader.Current(), 26106);
  Recs merged = TotalWithColumn(run, 1, {8, 9, 10});
  Recs code5 = TotalWithColumn(run, 5, 11);
  for (BodyRec rec : run) {
    const int code = rec.CompanionCode();
    if (!IsOneOf(code, {1, 5, Between(8, 11)})) merged.push_back({27075, rec.Text()});
    // The total of code 5 goes in at the first record with a code of 4 or more, behind that
    // record's own copy. The exchange empties it, so it goes in once. Codes 1, 2, 4, 5 and 6 thus
    // keep their order.
    if (code >= 4) merged += std::exchange(code5, {});
  }
  merged += code5;
  // With nothing in its place, the record behind the run would escape its own rules.
  if (merged.empty()) merged.push_back({kCtlDeleted, ""});
  reader.Current().ReplaceUpTo(run.Stop(), merged);
}

void MergePairsOf26159(KwRdr& reader) {
  constexpr std::pair<Codes, const char*> kPairs[] = {{{714, 716}, "718"}, {{738, 740}, "742"}};
  const BodyRec rec = reader.Current();
  int code = rec.Value();
  for (const auto& [pair, joined] : kPairs) {
    if (!pair.Contains(code)) continue;
    code = JoinNextInstance(rec, code, pair);
    // A code without a neighbour to join changes too: a lone 716 becomes 718.
    rec.SetText(joined);
  }
}

}  // namespace kvw1z
