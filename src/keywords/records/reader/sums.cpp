#include "keywords/records/reader/sums.h"

#include <algorithm>
#include <optional>

#include "platform/os/numbers.h"

namespace kvw1z {
namespace {

// The sums stand for these columns now. Left in place, they would count for another record.
void DeleteSummedColumns(BodyRec rec) {
  for (BodyRec column : ColumnsOf(rec))
    if (std::ranges::count(ColumnSums::kColumns, column.Kw()) != 0) column.Delete();
}

}  // namespace

RecSum TakeSum(const Walk& walk, int kw, const Codes& companionCodes) {
  RecSum sum;
  for (BodyRec rec : walk) {
    if (rec.Kw() != kw || !companionCodes.Contains(rec.CompanionCode())) continue;
    sum = {sum.amount + rec.Amount(), sum.value + rec.Value(), sum.count + 1};
    rec.Delete();
  }
  return sum;
}

void ColumnSums::Add(BodyRec rec, const Walk& columns,
                     const std::function<double(const BodyRec&)>& read) {
  total_ += read(rec);
  for (size_t i = 0; i < std::size(kColumns); ++i) {
    std::optional<double> share;
    for (BodyRec column : columns)
      if (column.Kw() == kColumns[i]) share = share.value_or(0) + read(column);
    columns_[i] += share.value_or(read(rec));
  }
}

Recs ColumnSums::ToRecs(int kw, const std::function<std::string(double)>& write) const {
  Recs recs = {{kw, write(total_)}};
  for (size_t i = 0; i < std::size(kColumns); ++i)
    if (columns_[i] != total_) recs.push_back({kColumns[i], write(columns_[i])});
  return recs;
}

void MergeAmountRecs(BodyRec first, KwCtlRecord endMark) {
  if (first == first.Start()) return;
  const int kw = first.Kw();
  ColumnSums sums;
  for (BodyRec rec : Walk::Until(first, endMark)) {
    if (rec.Kw() != kw) continue;
    sums.Add(rec, ColumnsOf(rec), &BodyRec::Amount);
    DeleteSummedColumns(rec);
    rec.Delete();
  }
  first.ReplaceUpTo(first.Next(), sums.ToRecs(kw, [](double sum) { return FormatFixed(sum, 0); }));
}

}  // namespace kvw1z
