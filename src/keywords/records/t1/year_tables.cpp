/*
 * Moves the amounts of old year rows into numbered buckets of the reader. A row is read as head,
 * optional year and amounts, and each amount gets the year or a code as its companion on the way.
 * The head 12058 leaves its bucket and year in the reader, and the 12061 behind it uses them, so
 * the head must be converted first.
 */
#include "keywords/records/t1/year_tables.h"

#include <algorithm>

#include "keywords/records/reader/actions.h"
#include "keywords/records/reader/texts.h"
#include "keywords/records/reader/walks.h"
#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

struct YearRow {
  int code;
  int year;  // 0 when the row has none
  BodyRec content;
};

// Without a year record, the content begins right behind the head and the year is 0.
YearRow ReadYearRow(BodyRec head, int yearKw) {
  const BodyRec next = head.Next();
  if (next.Kw() != yearKw) return {head.Value(), 0, next};
  return {head.Value(), next.Value(), next.Next()};
}

// The amount goes into the bucket as `rec`, with the column that follows it. Gives the place behind
// the two.
BodyRec CopyToBucket(KwRdr& reader, int bucketNo, BodyRec amount, Rec rec,
                     Merge merge = Merge::kNever) {
  // The column goes behind the place that the amount got, not simply to the end of the bucket.
  const KwRdrBucketRef added = reader.Buckets().AddRec(bucketNo, std::move(rec), merge);
  const BodyRec next = amount.Next();
  if (!next.IsColumn()) return next;
  reader.Buckets().AddRecBehind(added, next.Copy());
  return next.Next();
}

Rec WithCode(int kw, BodyRec amount, int code) { return {kw, WithCodeBehind(amount.Text(), code)}; }

// Bucket 0 means none: Reroute12061 then converts the amount but leaves it in its row.
int BucketOf12058(int code, bool isLongAgo) {
  if (code == 1) return isLongAgo ? 0 : 14;
  if (code == 3) return 17;
  if (code == 4) return 16;
  if (code == 6) return isLongAgo ? 18 : 15;
  return Between(7, 10).Contains(code) ? 14 : 0;
}

std::string WithCodeBehindNumber(std::string_view text, int code) {
  constexpr size_t kMaxRest = 19;
  // In "100.00 abc" the number ends at the blank, so the code goes between "100.00" and " abc". A
  // text that is all number has no such place, and min turns npos into its size.
  const size_t end = std::min(text.find_first_not_of("-0123456789.^"), text.size());
  return WithCodeBehind(text.substr(0, end), code).append(Slice(text, end, kMaxRest));
}

}  // namespace

void RerouteRowOf12021(KwRdrT1& reader) {
  auto [code, year, amount] = ReadYearRow(reader.Current(), 12022);
  if (!IsOneOf(code, {Between(1, 13), 15, 17, 18})) return;
  // Codes 1 to 18 lead to buckets 19 to 36. Those of 12221 take 37 to 42 and those of 12033 take
  // 43 to 49, so the tables never share a bucket.
  const int bucketNo = code + 18;
  if (amount.Kw() == 12016)
    amount = CopyToBucket(reader, bucketNo, amount, WithCode(14140, amount, year));
  if (amount.Kw() == 12023 && !(code == 3 && Between(12, 15).Contains(year)))
    CopyToBucket(reader, bucketNo, amount, WithCode(14142, amount, year));
  if (amount.Kw() == 12038) CopyToBucket(reader, bucketNo, amount, WithCode(14141, amount, year));
}

void RerouteRowOf12033(KwRdrT1& reader) {
  const auto [code, year, amount] = ReadYearRow(reader.Current(), 12595);
  if (!Between(1, 7).Contains(code) || amount.Kw() != 12034) return;
  // Just code 3 keeps its year here. The other codes pass on the text of the amount as it is.
  CopyToBucket(reader, code + 42, amount,
               code == 3 ? WithCode(14145, amount, year) : Rec{14144, amount.Text()});
}

void RerouteRowOf12221(KwRdrT1& reader) {
  const auto [code, year, amount] = ReadYearRow(reader.Current(), 12648);
  if (Between(1, 6).Contains(code) && amount.Kw() == 12222)
    CopyToBucket(reader, code + 36, amount, WithCode(14147, amount, year));
}

void ChooseBucketBy12058(KwRdrT1& reader) {
  const int code = reader.Current().Value();
  const BodyRec year = reader.Current().Next();
  reader.groupYear = year.Kw() == 12060 ? year.Value() : -1;
  // A row without 12060 has the year -1 and is not long ago. Code 6 with year -8 goes to bucket
  // 18, and with -7 to bucket 15.
  const bool isLongAgo = reader.groupYear <= -8;
  reader.bucketSel = BucketOf12058(code, isLongAgo);
  if (code == 1 && isLongAgo) reader.DropGroup();

  const BodyRec amount = year.Next();
  if (Between(7, 10).Contains(code) && amount.Kw() == 12061)
    CopyToBucket(reader, reader.bucketSel, amount, WithCode(13992, amount, code), Merge::kByCode);
}

void Reroute12061(KwRdrT1& reader) {
  // Amounts for bucket 18 get no year. The conversion comes before the move, which takes the
  // record out of its row.
  const Action convert =
      reader.bucketSel == 18 ? Renumber(12034) : AppendCode(reader.groupYear, 14028);
  convert(reader);
  if (reader.bucketSel != 0) reader.MoveRecToBucket(reader.bucketSel, Merge::kByCode);
}

void RerouteRowOf14143(KwRdrT1& reader) {
  const BodyRec head = reader.Current();
  const std::optional<int> code = NumberMap{{1, 4}, {2, 1}, {5, 6}, {6, 7}}.Find(head.Value());
  if (!code) return;
  reader.bucketSel = 52;
  // The amount is copied before its row is dropped. A head of 2 with an amount of 80 adds a 14304
  // of 80 with code 1.
  const BodyRec amount = head.Next();
  CopyToBucket(reader, reader.bucketSel, amount, WithCode(14304, amount, *code), Merge::kByCode);
  head.Delete();
  reader.DropGroup();
}

// Without these columns, the amount stands for column 1 as well in Quebec.
void RerouteColumnsTo14590(KwRdrT1& reader) {
  const BodyRec amount = reader.Current();
  const Recs columns = ColumnsOf(amount).Copy({kColumn1, kColumn6});
  KwRdrBucketTbl& buckets = reader.Buckets();
  buckets.AddRec(53, {14591, amount.Text()});
  // One of the two columns is enough to prevent this: with column 6 alone, bucket 54 gets nothing.
  if (columns.empty() && reader.option == kProvinceQuebec)
    buckets.AddRec(54, {14591, amount.Text()});
  for (const Rec& column : columns) {
    // The columns have no code of their own, so they take that of the amount.
    const std::string text = WithCodeBehindNumber(column.text, amount.CompanionCode());
    column.kw == kColumn1 ? buckets.AddRec(54, {14591, text}) : buckets.AddRec(55, {14592, text});
  }
}

}  // namespace kvw1z
